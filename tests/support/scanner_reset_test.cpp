// The core run several times in one process, as the fuzz target runs it:
// after resetProgramState and resetScanner a run gives what a fresh program
// gives, whatever the run before left behind. Built into each variant's tests
// with GOLDEN_PROGRAM, GOLDEN_PROFILE, GOLDEN_PROFILE_HEADER, the scanner's
// namespace GOLDEN_SCANNER and header GOLDEN_SCANNER_HEADER and the header
// words of bad_input_test.cpp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "driver.h"
#include "program_run.h"
#include "program_state.h"
#include GOLDEN_SCANNER_HEADER
#include "text_difference.h"
#include GOLDEN_PROFILE_HEADER

namespace fs = std::filesystem;

namespace {

const VariantProfile& profile = GOLDEN_PROFILE;

const std::string kSection = "#ifdef " HARDENING_SECTION_MACRO "\n";

std::string blockStart(const std::string& name)
{
    return "#ifndef " HARDENING_BLOCK_PREFIX + name + "\n#define " HARDENING_BLOCK_PREFIX + name + " 1\n";
}

std::string block(const std::string& name)
{
    std::string upper = HARDENING_NAME_PREFIX + name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return blockStart(name) + kSection + HARDENING_PROTOTYPE_LEAD HARDENING_NAME_PREFIX + name +
           " (int);\n#endif\ntypedef void (X * PFN" + upper + "PROC) (int value);\n#endif\n";
}

// One run of the core in this process, in a new scratch directory.
ProgramRun runInProcess(const ProgramInput& input)
{
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/stdin", input.standardInput);
    if (input.wantedList)
        writeFile(dir + "/extspec.txt", *input.wantedList);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    ProgramRun run;
    if (std::freopen("stdin", "rb", stdin)) {
        resetProgramState();
        GOLDEN_SCANNER::resetScanner();
        run.status = runGenerator(profile, GOLDEN_SCANNER::scanHeader);
    } else {
        ADD_FAILURE() << "cannot open " << dir << "/stdin as standard input";
    }
    fs::current_path(previous);
    const std::string header = dir + "/" + std::string(profile.headerFileName);
    const std::string source = dir + "/" + std::string(profile.sourceFileName);
    if (fs::is_regular_file(header))
        run.header = readFile(header);
    if (fs::is_regular_file(source))
        run.source = readFile(source);
    return run;
}

TEST(ScannerReset, EachRunInOneProcessGivesWhatAFreshProgramGives)
{
    // The first input leaves everything half done: the end of input met
    // inside a capture, nested sections on the start-condition stack, entries
    // pending, and a Ctrl-Z before text the reader never took.
    const std::string cutInACapture = block("A") + blockStart("B") + kSection + kSection +
                                      HARDENING_PROTOTYPE_LEAD HARDENING_NAME_PREFIX "B (in\r\x1A" + block("C");
    const ProgramInput inputs[] = {
        {cutInACapture, std::nullopt, ""},
        {block("B") + block("C"), HARDENING_BLOCK_PREFIX "C\n", ""},
        {block("A") + block("B"), std::nullopt, ""},
    };
    for (const ProgramInput& input : inputs) {
        const ProgramRun fresh = runProgram(GOLDEN_PROGRAM, input, profile);
        const ProgramRun again = runInProcess(input);
        EXPECT_EQ(again.status, fresh.status);
        EXPECT_TRUE(sameFile(again.header, fresh.header)) << profile.headerFileName;
        EXPECT_TRUE(sameFile(again.source, fresh.source)) << profile.sourceFileName;
    }
}

}  // namespace
