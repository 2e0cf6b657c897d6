/*
 * Runs programs through the system shell and turns what they leave behind into values the tests
 * can compare. Both classic and generate go through runIn, each in a new scratch directory, so
 * runs don't see each other's files. After a generator run, generate reads the .h and .c files it
 * wrote, and readGenerated sorts their text into named pieces by fixed line patterns. Those
 * patterns are tied to the generators' output format, so a change of that format has to be
 * followed here.
 */
#include "classic_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "program_run.h"

namespace fs = std::filesystem;

// The program and dir go between single quotes, so blanks in them survive the shell, but neither
// may hold a single quote itself. The command is left unquoted on purpose, so its words are split
// and expanded by the shell.
ShellRun runIn(const std::string& dir, const std::string& program, const std::string& command,
               const std::string& input)
{
    writeFile(dir + "/stdin", input);
    std::string words = command;
    for (std::size_t at = words.find("{}"); at != std::string::npos; at = words.find("{}", at))
        words.replace(at, 2, "'" + program + "'");
    // The braces make the redirections cover the whole command, not just its last part. They are
    // opened after cd, so the relative names land in dir.
    std::string line = "cd '" + dir + "' && { " + words + "; } < stdin > stdout 2> stderr";
    int raw = std::system(line.c_str());
    ShellRun run;
    // A shell that was ended by a signal has no exit status, and -1 can't be confused with a real
    // one, which lies in 0 to 255.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(dir + "/stdout");
    run.err = readFile(dir + "/stderr");
    return run;
}

ShellRun classic(const std::string& arguments, const std::string& input)
{
    return runIn(makeScratchDirectory(), QUORVI_CLASSIC, "{} " + arguments, input);
}

namespace {

// Gives the text after the first head at or after from, up to the next tail, or "" when either is
// missing.
std::string between(const std::string& text, const std::string& head, char tail, std::size_t from)
{
    std::size_t start = text.find(head, from);
    if (start == std::string::npos)
        return "";
    start += head.size();
    std::size_t end = text.find(tail, start);
    return end == std::string::npos ? "" : text.substr(start, end - start);
}

// Splits the generated files into blocks, stubs, declarations and pointers.
void readGenerated(const std::string& header, const std::string& source, Generated& generated)
{
    for (const std::string& line : linesOf(header)) {
        if (line.rfind("/* ", 0) == 0 && line.size() > 6 && line.compare(line.size() - 3, 3, " */") == 0 &&
            line.find(' ', 3) == line.size() - 3)
            generated.blocks.push_back(line.substr(3, line.size() - 6));
        else if (line.rfind("extern PFN", 0) == 0)
            generated.declarations.emplace_back(between(line, " ", ';', 7), line);
    }
    std::size_t pos = 0;
    while ((pos = source.find("\nstatic ", pos)) != std::string::npos) {
        std::size_t end = source.find("\n}\n", pos);
        if (end == std::string::npos)
            break;
        // The length takes in the closing brace and its newline. The search resumes at end, before
        // that newline, because it may be the one that starts the next "\nstatic ".
        std::string stub = source.substr(pos + 1, end + 2 - pos);
        generated.stubs.emplace_back(between(stub, "_GetProcAddress(\"", '"', 0), stub);
        pos = end;
    }
    for (const std::string& line : linesOf(source))
        if (line.rfind("PFN", 0) == 0 && line.find(" = Init") != std::string::npos)
            generated.pointers.emplace_back(between(line, " ", ' ', 0), line);
}

}  // namespace

Generated generate(bool wgl, const std::string& header)
{
    std::string dir = makeScratchDirectory();
    ShellRun run = runIn(dir, wgl ? SALDRINGEN : QUORVIGEN, "{}", header);
    Generated generated;
    generated.status = run.status;
    generated.errors = run.err;
    std::string base = dir + (wgl ? "/saldrin" : "/quorvi");
    // Both files must exist. Otherwise the lists stay empty and only the status and errors tell
    // what happened.
    if (fs::is_regular_file(base + ".h") && fs::is_regular_file(base + ".c"))
        readGenerated(readFile(base + ".h"), readFile(base + ".c"), generated);
    return generated;
}

std::string stubOf(const Generated& generated, const std::string& name)
{
    for (const auto& [entry, stub] : generated.stubs)
        if (entry == name)
            return stub;
    return "";
}

std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::vector<std::string> a = linesOf(expected), b = linesOf(actual);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::string report = "expected " + std::to_string(expected.size()) + " bytes, " + std::to_string(a.size()) +
                         " lines; got " + std::to_string(actual.size()) + " bytes, " + std::to_string(b.size()) +
                         " lines; first difference at line " + std::to_string(i + 1) + ":\n";
    // Starting at 0 when i is 0 keeps the unsigned i - 1 from wrapping round.
    for (std::size_t k = i > 0 ? i - 1 : 0; k < i + 2; ++k) {
        report += "  expected: " + (k < a.size() ? a[k] : std::string("<none>")) + "\n";
        report += "  got:      " + (k < b.size() ? b[k] : std::string("<none>")) + "\n";
    }
    return report;
}

// A missing file gives nullopt rather than a failure, so the caller decides what its absence
// means.
std::optional<std::string> sharedHeader(const std::string& name)
{
    std::string path = std::string(SHARED_HEADERS) + "/" + name;
    if (!fs::is_regular_file(path))
        return std::nullopt;
    return readFile(path);
}
