/*
 * Checks a generator's output by line shapes and names found with regular expressions, so it needs
 * neither a parser nor stored expected text. expectConsistentOutput runs the program once, takes
 * the bodies between the frames and uses the number of extern declarations as the figure that
 * stubs, lookups and pointer definitions must match. expectLayoutWarningWhereDue runs it twice for
 * each header present and sorts the lines of standard error. Failures go through gtest, so both
 * must be called from a running test.
 */
#include "real_header_checks.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>

#include <gtest/gtest.h>

#include "program_run.h"

std::vector<std::string> declaredPointerTypes(const std::string& headerBody)
{
    // With multiline, ^ and $ match at each line: "extern PFNGLMAPBUFFEROESPROC glMapBufferOES;"
    // gives PFNGLMAPBUFFEROESPROC. Repeated types stay in the list, because its size serves as the
    // declaration count.
    static const std::regex declaration(R"(^extern (\S+) [^\n]*;$)", std::regex::multiline);
    std::vector<std::string> types;
    for (std::sregex_iterator it(headerBody.begin(), headerBody.end(), declaration), end; it != end; ++it)
        types.push_back((*it)[1]);
    return types;
}

int countLinesStartingWith(const std::string& text, const std::string& prefix)
{
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // compare stops at the end of text, so a remainder shorter than prefix just does not
        // match. A last line without a line feed is still counted.
        if (text.compare(start, prefix.size(), prefix) == 0)
            ++count;
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

std::vector<std::string> blockNames(const std::string& header, const std::string& prefix)
{
    // prefix enters the pattern unescaped, so it must hold no regex metacharacters.
    const std::regex start("#ifndef (" + prefix + "\\w*)\n#define " + prefix + "\\w* 1\n");
    std::vector<std::string> names;
    for (std::sregex_iterator it(header.begin(), header.end(), start), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string compileQuietly(const std::string& command, const std::string& file, const std::string& options)
{
    const std::string log = file + ".compile.log";
    // command and options stay unquoted so that they may hold several words; file is put in single
    // quotes and must contain none.
    const std::string line = command + " -Wall -Wextra -Werror " + options + " -c '" + file + "' -o '" + file +
                             ".o' > '" + log + "' 2>&1";
    int status = std::system(line.c_str());
    std::string messages = readFile(log);
    // An empty result means success to the caller, so a failure that printed nothing needs a text
    // of its own.
    if (status != 0 && messages.empty())
        messages = "the compiler failed without a message: " + line;
    constexpr std::size_t kShown = 3000;  // the first errors tell; the rest repeats them
    // A log of 5000 bytes keeps its first 3000 and ends with "[... 2000 more bytes]".
    if (messages.size() > kShown)
        messages = messages.substr(0, kShown) + "\n[... " + std::to_string(messages.size() - kShown) + " more bytes]";
    return status == 0 ? "" : messages;
}

namespace {

std::set<std::string> typedefNames(const std::string& header)
{
    // [^;] keeps a match inside one declaration, and the closing parenthesis after PROC demands
    // the function pointer form.
    static const std::regex pointerTypedef(R"(typedef[^;]*?\b(PFN\w+PROC)\))");
    std::set<std::string> names;
    for (std::sregex_iterator it(header.begin(), header.end(), pointerTypedef), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

}  // namespace

void expectConsistentOutput(const std::string& program, const VariantProfile& profile, const std::string& header,
                            const std::optional<std::string>& wantedList, const std::set<std::string>& oddTypes)
{
    const std::string what = wantedList ? "wanted: " + *wantedList : "every block";
    ProgramRun run = runProgram(program, {header, wantedList, ""}, profile);
    ASSERT_EQ(run.status, 0) << what << ": " << run.errors;
    const std::string declarations = declarationsOf(run, profile);
    const std::string definitions = definitionsOf(run, profile);

    const std::set<std::string> typedefs = typedefNames(header);
    const std::vector<std::string> types = declaredPointerTypes(declarations);
    // Without this, output with no declarations at all would pass the comparisons below as 0
    // against 0.
    EXPECT_FALSE(types.empty()) << what;
    for (const std::string& type : types) {
        if (oddTypes.count(type) == 0) {
            EXPECT_EQ(typedefs.count(type), 1u) << what << ": " << type << " is no typedef of the header";
        }
    }
    const int count = static_cast<int>(types.size());
    EXPECT_EQ(countLinesStartingWith(declarations, "extern "), count) << what;
    EXPECT_EQ(countLinesStartingWith(definitions, "static "), count) << what;
    EXPECT_EQ(countLinesStartingWith(definitions, "\tassert(proc != NULL);"), count) << what;
    // oddTypes lifts the typedef check alone; its types still count here.
    EXPECT_EQ(countLinesStartingWith(definitions, "PFN"), count) << what;
}

void expectLayoutWarningWhereDue(const std::string& program, const VariantProfile& profile,
                                 const std::vector<LayoutCase>& headers, const std::string& wantedList,
                                 const std::string& allowedWarning)
{
    const std::string layoutWarning = "the header seems to be in the generated layout";
    int checked = 0;
    for (const LayoutCase& h : headers) {
        if (!std::filesystem::exists(h.path)) {
            std::cout << "not checked, absent: " << h.path << "\n";
            continue;
        }
        ++checked;
        const std::string header = readFile(h.path);
        // Both values fill the optional, so neither run goes without a list as nullopt would.
        for (const std::string& wanted : {std::string(), wantedList}) {
            const ProgramRun run = runProgram(program, {header, wanted, ""}, profile);
            EXPECT_EQ(run.status, 0) << h.path;
            int warnings = 0;
            for (const std::string& line : linesOf(run.errors)) {
                // rfind from position 0 tests for a prefix. An empty allowedWarning would match
                // every line that way, hence the separate test for it.
                if (line.find(layoutWarning) != std::string::npos)
                    ++warnings;
                else
                    EXPECT_TRUE(!allowedWarning.empty() && line.rfind(allowedWarning, 0) == 0)
                        << h.path << ": an unexpected warning: " << line;
            }
            EXPECT_EQ(warnings, h.generated ? 1 : 0) << h.path << ", wanted: " << wanted << "\n" << run.errors;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "none of the headers is there";
}
