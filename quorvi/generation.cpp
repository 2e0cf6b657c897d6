#include "generation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver.h"
#include "interruption.h"
#include "program_state.h"
#include "work_folder.h"

const char* const kWantedListFile = "extspec.txt";
const char* const kClassicHeaderFile = "header.classic.h";

namespace {

// Text mode, so that a Windows build writes what quorvi-classic -o writes.
bool writeText(const std::string& path, const std::string& text, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int reason = errno;
    if (file && std::fclose(file) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok)
        error = "cannot write " + path + ": " + std::strerror(reason);
    return ok;
}

std::string wantedListText(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

// One generator on the classic file, in the working folder.
bool runOne(const GeneratorEntry& generator, const DebugNames* debug, std::string& error)
{
    if (!std::freopen(kClassicHeaderFile, "r", stdin)) {
        error = std::string("cannot read back ") + kClassicHeaderFile + ": " + std::strerror(errno);
        return false;
    }
    resetProgramState();
    DebugForm = debug;
    generator.resetScanner();
    // quorvi has checked the names against the header, and said what was wrong.
    const int status = runGenerator(*generator.profile, generator.scanHeader, 0, true);
    resetProgramState();
    return status == 0;
}

// Points standard input away from the classic file once the generators are
// done: Windows cannot remove a file that is still open, and the work folder
// would stay behind.
void releaseClassicFile()
{
#ifdef _WIN32
    std::freopen("NUL", "r", stdin);
#endif
}

}  // namespace

bool generateIn(const std::string& workFolder, const std::vector<std::string>& names,
                const std::vector<GeneratorRun>& runs, std::string& error)
{
    if (!writeText(joinPath(workFolder, kWantedListFile), wantedListText(names), error))
        return false;
    std::string home;
    if (!currentFolder(home, error) || !changeFolder(workFolder, error))
        return false;
    bool ok = true;
    const std::string* written = nullptr;
    for (const GeneratorRun& run : runs) {
        // Standard input is let go before the file is written again: Windows
        // cannot replace a file that is open.
        if (!written || *run.classicText != *written) {
            releaseClassicFile();
            if (!(ok = writeText(kClassicHeaderFile, *run.classicText, error)))
                break;
        }
        written = run.classicText;
        if (!(ok = runOne(run.generator, run.debug, error)))
            break;
        interruptionPoint();
    }
    releaseClassicFile();
    std::string backError;
    if (!changeFolder(home, backError)) {
        error = "cannot go back to " + home + ": " + backError;
        return false;
    }
    return ok;
}
