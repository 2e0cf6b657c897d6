/*
 * Checks the command-line parser by handing it argument lists without a program name. A good list
 * yields a request whose fields are compared one by one; a bad one yields no request and leaves
 * its message in the string passed along. The last test searches the help text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"

namespace {

TEST(Arguments, EveryOptionOfGl)
{
    std::string problem;
    // Mixes both spellings of a value, as the next argument and after an equals sign, and repeats
    // the options that may be given more than once.
    auto request = parseArguments({"gl", "glext.h", "-o", "out", "--gl-version=3.3", "-e", "GL_A,GL_B", "-e", "GL_C",
                                   "--extensions-file", "names.txt", "--skip-declared-in", "gl.h",
                                   "--skip-declared-in=more.h", "--probe", "--warn-unknown"},
                                  problem);
    // An assertion, not an expectation: the lines below dereference the request, so the test must
    // stop here without one.
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(request->command, Command::Gl);
    EXPECT_EQ(request->header, "glext.h");
    EXPECT_EQ(request->outputDir, "out");
    EXPECT_EQ(request->glVersion, "3.3");
    // Comma-separated and repeated names end up in one list, in the order given.
    EXPECT_EQ(request->names, (std::vector<std::string>{"GL_A", "GL_B", "GL_C"}));
    EXPECT_EQ(request->extensionsFile, "names.txt");
    EXPECT_EQ(request->skipFiles, (std::vector<std::string>{"gl.h", "more.h"}));
    EXPECT_TRUE(request->probe);
    EXPECT_TRUE(request->warnUnknown);
}

TEST(Arguments, UsageErrorsSayWhatIsWrong)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // Near misses are told apart: a final -e has no value at all, while "," is a value that holds
    // no name. For versions, 3 lacks the minor number, 1.1 is below the minimum and 1.5.1 has a
    // part too many.
    const Case cases[] = {
        {{}, "no command given"},
        {{"glx", "h"}, "unknown command glx"},
        {{"gl"}, "gl needs a HEADER"},
        {{"gl", "a.h", "b.h"}, "unexpected argument b.h"},
        {{"gl", "a.h", "-e"}, "-e needs a value"},
        {{"gl", "a.h", "-e", ","}, "-e needs a name"},
        {{"gl", "a.h", "--gl-version", "3"}, "--gl-version must be M.N, 1.2 or later (got '3')"},
        {{"gl", "a.h", "--gl-version", "1.1"}, "--gl-version must be M.N, 1.2 or later (got '1.1')"},
        {{"gl", "a.h", "--gl-version", "3.x"}, "--gl-version must be M.N, 1.2 or later (got '3.x')"},
        {{"gl", "a.h", "--gl-version", "1.5.1"}, "--gl-version must be M.N, 1.2 or later (got '1.5.1')"},
        {{"wgl", "a.h", "--gl-version", "3.3"}, "--gl-version is for quorvi gl"},
        {{"gl", "a.h", "--frobnicate"}, "unknown option --frobnicate"},
        {{"list", "a.h", "-o", "x"}, "unknown option -o for list"},
        {{"--version", "a.h"}, "unexpected argument a.h"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a message left by the previous one cannot match.
        std::string problem;
        EXPECT_FALSE(parseArguments(c.arguments, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(Arguments, AHeaderAfterDoubleDashMayStartWithADash)
{
    std::string problem;
    auto request = parseArguments({"wgl", "--", "-odd.h"}, problem);
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(request->header, "-odd.h");
    // No -o was given, so this is the default, the current directory.
    EXPECT_EQ(request->outputDir, ".");
}

TEST(Arguments, HelpNamesEveryOptionAndStatus)
{
    // Only the presence of each phrase is checked, so the help may be reordered or laid out anew
    // as long as these pieces stay intact.
    for (const char* word : {"-o DIR", "--gl-version M.N", "-e NAME", "--extensions-file FILE",
                             "--skip-declared-in FILE", "--probe", "--warn-unknown", "list HEADER", "--help",
                             "--version", "0 done", "1 cannot write", "2 cannot read", "3 a wanted name", "64 bad usage",
                             "pkg-config --cflags sdl2", "(pkg-config --variable=includedir sdl3)/SDL3"})
        EXPECT_NE(std::string(kQuorviHelp).find(word), std::string::npos) << word;
}

}  // namespace
