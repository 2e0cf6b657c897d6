#include "golden_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "banner_settings.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

// Both numbers count lines of the stored files, so a line added to or taken from the banner above
// them must move them too.
constexpr int kRightsLine = 5;
constexpr int kContactLine = 36;

}  // namespace

// The file with lines 5 and 36 (1-based) replaced by the configured ones.
std::string withConfiguredBanner(const std::string& file)
{
    std::string out;
    std::size_t start = 0;
    for (int line = 1; start < file.size(); ++line) {
        std::size_t end = file.find('\n', start);
        // Each slice keeps its line feed, and a last line without one is copied as it stands:
        // "a\nb" gives "a\n", then "b".
        end = end == std::string::npos ? file.size() : end + 1;
        if (line == kRightsLine)
            out += "\t" QUORVI_RIGHTS_LINE "\n";
        else if (line == kContactLine)
            out += "\temail: " QUORVI_CONTACT_EMAIL " web: " QUORVI_CONTACT_WEB "\n";
        else
            out += file.substr(start, end - start);
        start = end;
    }
    return out;
}

std::vector<std::string> goldenCaseNames(const std::string& root, const std::string& marker)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory() && fs::exists(entry.path() / marker))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void checkGoldenCase(const std::string& program, const std::string& caseFolder, const VariantProfile& profile)
{
    ProgramInput input;
    input.standardInput = readFile(caseFolder + "/stdin");
    if (fs::exists(caseFolder + "/extspec.txt"))
        input.wantedList = readFile(caseFolder + "/extspec.txt");
    ProgramRun run = runProgram(program, input, profile);
    // A failed assertion leaves this function, so a failed run neither overwrites stored files nor
    // reaches the dereferences below.
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);

    const std::string headerPath = caseFolder + "/" + std::string(profile.headerFileName);
    const std::string sourcePath = caseFolder + "/" + std::string(profile.sourceFileName);
    const char* regenerate = std::getenv("QUORVI_REGENERATE");
    if (regenerate && std::string(regenerate) == "1") {
        writeFile(headerPath, *run.header);
        writeFile(sourcePath, *run.source);
        return;
    }
    EXPECT_EQ(*run.header, withConfiguredBanner(readFile(headerPath))) << headerPath;
    EXPECT_EQ(*run.source, withConfiguredBanner(readFile(sourcePath))) << sourcePath;
}
