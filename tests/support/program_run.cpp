/*
 * Runs a generator program through the shell and turns what it leaves on disk into strings the
 * tests can compare. runProgram makes a scratch directory, writes the input files there, starts
 * the program and reads the results back into a ProgramRun. The body functions then cut the text
 * between a profile's frames out of those results. Scratch directories are recorded in one
 * process-wide list, whose destructor removes them at normal exit.
 */
#include "program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "generated_file_checks.h"

namespace fs = std::filesystem;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An empty line inside the text is kept, but no empty line follows a final line feed: "a\n\nb\n"
// gives "a", "", "b", and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

namespace {

// The folders of this process, removed when it exits: a run of the suite
// makes more than a thousand, some holding megabytes of a program's messages.
// QUORVI_KEEP_SCRATCH=1 keeps them for a look after a failure.
struct ScratchFolders {
    std::mutex lock;
    std::vector<fs::path> made;

    ~ScratchFolders()
    {
        if (std::getenv("QUORVI_KEEP_SCRATCH"))
            return;
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor, so the remaining folders still get their turn.
        std::error_code ignored;
        for (const fs::path& dir : made)
            fs::remove_all(dir, ignored);
    }
};

ScratchFolders scratchFolders;

}  // namespace

std::string makeScratchDirectory()
{
    // The process id separates parallel test processes, and the atomic counter separates calls and
    // threads within one.
    static std::atomic<int> counter{0};
    const char* base = std::getenv("TMPDIR");
    fs::path dir = fs::path(base ? base : "/tmp") /
                   ("quorvi-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A kept folder of an earlier process with the same id could still hold output that would pass
    // for this run's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::lock_guard<std::mutex> guard(scratchFolders.lock);
    scratchFolders.made.push_back(dir);
    return dir.string();
}

#ifdef WINE_COMMAND
std::string programCommand(const std::string& program)
{
    return WINE_COMMAND " '" + program + "'";
}

std::string writtenText(const std::string& bytes, const std::string& what)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            ADD_FAILURE() << what << ": a line feed without its CR at byte " << i;
        // Only the CR directly before an LF is dropped; the LF is added on the next pass. So
        // "a\r\r\nb" becomes "a\r\nb".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

const char* const kFolderInTheWayReason = "Permission denied";
#else
std::string programCommand(const std::string& program)
{
    return "'" + program + "'";
}

std::string writtenText(const std::string& bytes, const std::string&)
{
    return bytes;
}

const char* const kFolderInTheWayReason = "Is a directory";
#endif

ProgramRun runProgram(const std::string& program, const ProgramInput& input, const VariantProfile& profile)
{
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/stdin", input.standardInput);
    if (input.wantedList)
        writeFile(dir + "/extspec.txt", *input.wantedList);
    // The redirections come after cd, so both names resolve inside the scratch directory, and so
    // does a relative program path.
    const std::string command = "cd '" + dir + "' && " + programCommand(program) + " " + input.arguments + " < stdin 2> stderr";
    int raw = std::system(command.c_str());

    ProgramRun run;
    // A program the shell cannot start yields the shell's own nonzero status; -1 means that system
    // failed or the shell did not exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = writtenText(readFile(dir + "/stderr"), "standard error");
    const std::string header = dir + "/" + std::string(profile.headerFileName);
    const std::string source = dir + "/" + std::string(profile.sourceFileName);
    // A folder of this name is not a regular file, so it counts as no output and the optional
    // stays empty.
    if (fs::is_regular_file(header))
        run.header = writtenText(readFile(header), header);
    if (fs::is_regular_file(source))
        run.source = writtenText(readFile(source), source);
    return run;
}

namespace {

std::optional<std::string> between(const std::string& text, const std::string& head, std::string_view tail)
{
    // The length test comes first because head and tail must not overlap: "abc" with head "ab" and
    // tail "bc" is refused, as 3 < 4. It also keeps the subtractions below from wrapping around.
    if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

std::string leadingTexts(const VariantProfile& profile)
{
    return std::string(profile.bannerText) + std::string(profile.separatorText) + std::string(profile.noticeText);
}

}  // namespace

std::optional<std::string> headerBody(const std::string& header, const VariantProfile& profile)
{
    const std::size_t opening = headerOpeningLength(header, profile);
    if (opening == std::string::npos)
        return std::nullopt;
    // The head is taken from the header itself and so matches by construction; what between still
    // checks is the closing frame and that it lies after the opening.
    return between(header, header.substr(0, opening), profile.headerFrameClose);
}

std::optional<std::string> sourceBody(const std::string& source, const VariantProfile& profile)
{
    return between(source, leadingTexts(profile) + std::string(profile.sourceFrameOpen), profile.sourceFrameClose);
}

std::string declarationsOf(const ProgramRun& run, const VariantProfile& profile)
{
    auto body = headerBody(run.header.value_or(""), profile);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // the placeholder lets the caller's comparisons go on.
    EXPECT_TRUE(body) << profile.headerFileName << " is missing or lacks its frames";
    return body.value_or("<no body>");
}

std::string definitionsOf(const ProgramRun& run, const VariantProfile& profile)
{
    auto body = sourceBody(run.source.value_or(""), profile);
    EXPECT_TRUE(body) << profile.sourceFileName << " is missing or lacks its frames";
    return body.value_or("<no body>");
}
