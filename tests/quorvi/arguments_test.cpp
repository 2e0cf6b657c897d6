/*
 * Hands lists of words to parseArguments and checks either the request that comes back or the
 * exact text left in problem. Accepted lines are compared field by field; refused ones stand in
 * tables, a list of words beside its message. The last two tests parse nothing: one searches the
 * help text for fixed pieces, the other holds the usage text against the manual page's synopsis.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "arguments.h"
#include "program_run.h"

namespace {

TEST(Arguments, EveryOptionOfGl)
{
    std::string problem;
    // The words mix both spellings of a value, a word of its own (-o out) and one joined by an
    // equals sign (--gl-version=3.3), so both must end in the same kind of field.
    auto request = parseArguments({"gl", "glext.h", "-o", "out", "--gl-version=3.3", "-e", "GL_A,GL_B", "-e", "GL_C",
                                   "--extensions-file", "names.txt", "--skip-declared-in", "gl.h",
                                   "--skip-declared-in=more.h", "--probe", "--warn-unknown", "--profile", "core",
                                   "--registry=gl.xml", "--classic-names"},
                                  problem);
    // An assertion, since the lines below read through request and must not run when the parse was
    // refused; problem then tells why.
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(request->command, Command::Gl);
    EXPECT_EQ(request->headers, std::vector<std::string>{"glext.h"});
    EXPECT_EQ(request->outputDir, "out");
    EXPECT_EQ(request->version, "3.3");
    // A comma splits one -e into names and a further -e adds to them: GL_A,GL_B and then GL_C give
    // three names in the order typed.
    EXPECT_EQ(request->names, (std::vector<std::string>{"GL_A", "GL_B", "GL_C"}));
    EXPECT_EQ(request->extensionsFile, "names.txt");
    EXPECT_EQ(request->skipFiles, (std::vector<std::string>{"gl.h", "more.h"}));
    EXPECT_TRUE(request->probe);
    EXPECT_TRUE(request->warnUnknown);
    EXPECT_TRUE(request->coreProfile);
    EXPECT_EQ(request->registryFile, "gl.xml");
    EXPECT_TRUE(request->classicNames);
    EXPECT_FALSE(parseArguments({"gl", "glext.h"}, problem)->classicNames);
    // The word compatibility is accepted as a value but leaves coreProfile false; only core sets
    // it.
    EXPECT_FALSE(parseArguments({"gl", "glext.h", "--profile", "compatibility"}, problem)->coreProfile);
    // A version in the core profile's range, however it is spelt.
    EXPECT_TRUE(parseArguments({"gl", "glext.h", "--profile", "core", "--gl-version", "3.10"}, problem)) << problem;
}

TEST(Arguments, GlesTakesItsHeadersInOrderAndItsVersionAsGiven)
{
    std::string problem;
    // The -e and its value stand between the two headers on purpose: the value must go to names,
    // and the headers must still come out as gl32.h, then gl2ext.h.
    auto request = parseArguments({"gles", "gl32.h", "-e", "GL_OES_mapbuffer", "gl2ext.h", "--gles-version", "3.3",
                                   "--probe"},
                                  problem);
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(request->command, Command::Gles);
    EXPECT_EQ(request->headers, (std::vector<std::string>{"gl32.h", "gl2ext.h"}));
    EXPECT_EQ(request->version, "3.3");  // a version there is not is quorvi's status 3, not a usage error
    EXPECT_EQ(request->names, std::vector<std::string>{"GL_OES_mapbuffer"});
    EXPECT_TRUE(request->probe);
    EXPECT_FALSE(request->debug);
    EXPECT_TRUE(parseArguments({"gles", "gl32.h", "--debug"}, problem)->debug);
    EXPECT_TRUE(parseArguments({"gl", "glext.h", "--debug"}, problem)->debug);
    // Like gles, list takes several headers, where gl refuses a second one as an unexpected
    // argument.
    auto list = parseArguments({"list", "gl3.h", "gl2ext.h", "--registry", "gl.xml", "--profile=core"}, problem);
    ASSERT_TRUE(list) << problem;
    EXPECT_EQ(list->headers, (std::vector<std::string>{"gl3.h", "gl2ext.h"}));
    EXPECT_EQ(list->registryFile, "gl.xml");
    EXPECT_TRUE(list->coreProfile);
}

TEST(Arguments, UsageErrorsSayWhatIsWrong)
{
    // The arguments start at the command, without the program's name. The problem is compared
    // whole, so a changed word or comma in a message fails its row.
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // Neighbouring rows mark where one rule ends and the next begins. Version 1.1 falls below the
    // floor of 1.2 for any gl loader, while 3.1 passes that floor and is refused only together
    // with the core profile, which starts at 3.2. An empty word among the headers of gles counts
    // as a missing header, even beside a.h. For --gl-verison=3.3 the message repeats the word as
    // typed but suggests the option alone, and --frobnicate gets no suggestion.
    const Case cases[] = {
        {{}, "no command given"},
        {{"xgl", "h"}, "unknown command xgl"},
        {{"glx", "a.h", "b.h"}, "unexpected argument b.h"},
        {{"egl"}, "egl needs a HEADER"},
        {{"egl", "a.h", "--skip-declared-in", "b.h"}, "--skip-declared-in is for quorvi gl and wgl"},
        {{"glx", "a.h", "--gl-version", "3.0"}, "--gl-version is for quorvi gl"},
        {{"gl"}, "gl needs a HEADER"},
        {{"gl", "a.h", "b.h"}, "unexpected argument b.h"},
        {{"wgl", "a.h", "b.h"}, "unexpected argument b.h"},
        {{"gles"}, "gles needs a HEADER"},
        {{"gles", "a.h", ""}, "gles needs a HEADER"},
        {{"gles", "a.h", "--gl-version", "3.0"}, "--gl-version is for quorvi gl; quorvi gles takes --gles-version"},
        {{"gl", "a.h", "--gles-version", "3.0"}, "--gles-version is for quorvi gles"},
        {{"gles", "a.h", "--gles-version"}, "--gles-version needs a value"},
        {{"gles", "a.h", "--skip-declared-in", "gl.h"}, "--skip-declared-in is for quorvi gl and wgl"},
        {{"wgl", "a.h", "--debug"}, "--debug is for quorvi gl and gles: WGL functions set no GL error for it to report"},
        {{"gl", "a.h", "--debug", "--classic-names"},
         "--debug adds to quorvi's own form of the loader, not to --classic-names"},
        {{"list", "a.h", "--debug"}, "unknown option --debug for list"},
        {{"gl", "a.h", "-e"}, "-e needs a value"},
        {{"gl", "a.h", "-e", ","}, "-e needs a name"},
        {{"gl", "a.h", "--gl-version", "3"}, "--gl-version must be M.N, 1.2 or later (got '3')"},
        {{"gl", "a.h", "--gl-version", "1.1"}, "--gl-version must be M.N, 1.2 or later (got '1.1')"},
        {{"gl", "a.h", "--gl-version", "3.x"}, "--gl-version must be M.N, 1.2 or later (got '3.x')"},
        {{"gl", "a.h", "--gl-version", "1.5.1"}, "--gl-version must be M.N, 1.2 or later (got '1.5.1')"},
        {{"wgl", "a.h", "--gl-version", "3.3"}, "--gl-version is for quorvi gl"},
        {{"gl", "a.h", "--frobnicate"}, "unknown option --frobnicate"},
        {{"list", "a.h", "-o", "x"}, "unknown option -o for list"},
        {{"gl", "a.h", "--profile", "es"}, "--profile must be core or compatibility (got 'es')"},
        {{"gl", "a.h", "--profile"}, "--profile needs a value"},
        {{"gles", "a.h", "--profile", "core"}, "--profile is for quorvi gl and list: OpenGL ES and WGL have no profiles"},
        {{"wgl", "a.h", "--profile", "core"}, "--profile is for quorvi gl and list: OpenGL ES and WGL have no profiles"},
        {{"gl", "a.h", "--profile", "core", "--gl-version", "3.1"},
         "--profile core needs --gl-version 3.2 or later: OpenGL 3.1 has no core profile"},
        {{"wgl", "a.h", "--registry", "gl.xml"}, "--registry is for quorvi gl, gles and list: gl.xml does not describe WGL"},
        // An option is never a value, and an option of one value takes one.
        {{"gl", "a.h", "-e", "-o", "a"}, "-e needs a value, not the option -o"},
        {{"gl", "a.h", "-o", "--probe"}, "-o needs a value, not the option --probe"},
        {{"gl", "a.h", "--extensions-file="}, "--extensions-file needs a value"},
        {{"gl", "a.h", "--skip-declared-in="}, "--skip-declared-in needs a value"},
        {{"gl", "a.h", "-o", "x", "-o", "y"}, "-o given twice"},
        {{"gl", "a.h", "--gl-version", "3.3", "--gl-version=4.6"}, "--gl-version given twice"},
        {{"gl", "a.h", "--extensions-file", "a", "--extensions-file", "b"}, "--extensions-file given twice"},
        {{"gl", "a.h", "--prob"}, "unknown option --prob; did you mean --probe?"},
        {{"gl", "a.h", "--gl-verison=3.3"}, "unknown option --gl-verison=3.3; did you mean --gl-version?"},
        {{"--version", "a.h"}, "unexpected argument a.h"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a message left by one row cannot satisfy the next.
        std::string problem;
        EXPECT_FALSE(parseArguments(c.arguments, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

// The CMake functions' build step asks for their keywords in the messages,
// and the next parse is a command line's again.
TEST(Arguments, CMakeKeywordsInPlaceOfOptions)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // The first four rows expect VERSION, PROFILE and EXTENSIONS where the options' names would
    // stand. The fifth repeats the first without --cmake-keywords and must follow it, since it
    // shows that the wording does not carry over to a later parse. In the last row the flag comes
    // after a double dash, so it is an ordinary word and, a.h being there already, one header too
    // many.
    const Case cases[] = {
        {{"gl", "--cmake-keywords", "a.h", "--gl-version", "1.1"}, "VERSION must be M.N, 1.2 or later (got '1.1')"},
        {{"gl", "--cmake-keywords", "a.h", "--profile", "es"}, "PROFILE must be core or compatibility (got 'es')"},
        {{"gl", "--cmake-keywords", "a.h", "--profile", "core", "--gl-version", "3.1"},
         "PROFILE core needs VERSION 3.2 or later: OpenGL 3.1 has no core profile"},
        {{"gl", "--cmake-keywords", "a.h", "-e", ","}, "EXTENSIONS needs a name"},
        {{"gl", "a.h", "--gl-version", "1.1"}, "--gl-version must be M.N, 1.2 or later (got '1.1')"},
        {{"gl", "a.h", "--", "--cmake-keywords"}, "unexpected argument --cmake-keywords"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(parseArguments(c.arguments, problem));
        EXPECT_EQ(problem, c.problem);
    }
    std::string problem;
    // The flag may also stand last, and it is not taken for a second header.
    EXPECT_TRUE(parseArguments({"gl", "a.h", "--cmake-keywords"}, problem)) << problem;
}

// Every way a user asks for help gives it, and names given with blanks after
// their commas are names.
TEST(Arguments, HelpAndListsOfNamesAsUsersWriteThem)
{
    // Help is asked for by option or by command word, and with or without a header: gl with --help
    // has none, yet must not end in "gl needs a HEADER".
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"gl", "--help"}, {"gles", "a.h", "-h"}, {"list", "--help"}}) {
        std::string problem;
        auto request = parseArguments(words, problem);
        ASSERT_TRUE(request) << problem;
        // Help replaces the command that was typed, so gles a.h -h gives Help and not Gles.
        EXPECT_EQ(request->command, Command::Help) << words.back();
    }
    std::string problem;
    // The blank after the first comma, and the tab and blank after the second, are dropped.
    auto request = parseArguments({"gl", "a.h", "-e", "GL_A, GL_B,\t GL_C,GL_D GL_E"}, problem);
    ASSERT_TRUE(request) << problem;
    // A blank not after a comma stays in the name, for the checks to refuse.
    EXPECT_EQ(request->names, (std::vector<std::string>{"GL_A", "GL_B", "GL_C", "GL_D GL_E"}));
    // The options that may repeat.
    EXPECT_TRUE(parseArguments({"gl", "a.h", "-e", "GL_A", "-e", "GL_B", "--skip-declared-in", "x",
                                "--skip-declared-in", "y"},
                               problem))
        << problem;
}

TEST(Arguments, AHeaderAfterDoubleDashMayStartWithADash)
{
    std::string problem;
    // The double dash ends the options and is not itself a header, so headers holds one entry.
    auto request = parseArguments({"wgl", "--", "-odd.h"}, problem);
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(request->headers, std::vector<std::string>{"-odd.h"});
    // Without -o the output goes to the current folder.
    EXPECT_EQ(request->outputDir, ".");
}

TEST(Arguments, HelpNamesEveryOptionAndStatus)
{
    // Each piece is searched for as it stands, blanks and commas included, so rewrapping the help
    // text in the middle of a piece fails the test.
    for (const char* word : {"-o DIR", "--gl-version M.N", "--gles-version M.N", "2.0, 3.0, 3.1, 3.2", "-e NAME", "--extensions-file FILE",
                             "--skip-declared-in FILE", "--probe", "--warn-unknown", "list HEADER...", "--help",
                             "--profile core|compatibility", "--registry GL_XML", "--classic-names", "--debug",
                             "--version", "quorvi_es.h, quorvi_es.c", "quorvi_es_probe.h", "0 done", "1 cannot write", "2 cannot read", "3 a wanted name", "64 bad usage",
                             "pkg-config --cflags sdl2", "(pkg-config --variable=includedir sdl3)/SDL3"})
        EXPECT_NE(std::string(kQuorviHelp).find(word), std::string::npos) << word;
}

// The manual page's synopsis and the usage text offer the same commands and
// options: each word of the one is in the other.
TEST(Arguments, TheManualPageHasTheUsageTextsCommandsAndOptions)
{
    std::string page = readFile(QUORVI_MAN_PAGE);
    // The page's source writes a dash as a backslash and a dash, which the patterns below would
    // not match. Each pair shrinks to one character, so searching again from the same place finds
    // the next pair: \-\-probe becomes --probe.
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
        page.replace(at, 2, "-");
    const std::size_t begin = page.find(".SH SYNOPSIS");
    // Without the heading, begin would be npos and the substr below would throw.
    ASSERT_NE(begin, std::string::npos);
    const std::string synopsis = page.substr(begin, page.find(".SH DESCRIPTION") - begin);
    // The word boundary keeps "quorvi gles" from being read as "quorvi gl". An option's match ends
    // before its value, so "--gl-version M.N" yields --gl-version.
    const std::regex command("quorvi (gl|wgl|gles|list)\\b|-[-a-z]+");
    // Sets, because an option may be shown under several commands: repeats and order do not count.
    std::set<std::string> inUsage, inPage;
    const std::string usage = kQuorviUsage;
    for (std::sregex_iterator it(usage.begin(), usage.end(), command), end; it != end; ++it)
        inUsage.insert(it->str());
    // In the page a command follows the .B request, and the group captures its word alone.
    const std::regex pageCommand("\\.B quorvi (gl|wgl|gles|list)\\b|-[-a-z]+");
    // The group is empty when an option matched, which is then kept whole. Otherwise the name is
    // rebuilt without .B, so ".B quorvi wgl" is stored as "quorvi wgl", the form the usage text
    // gives.
    for (std::sregex_iterator it(synopsis.begin(), synopsis.end(), pageCommand), end; it != end; ++it)
        inPage.insert(it->str(1).empty() ? it->str() : "quorvi " + it->str(1));
    // Equality checks both directions, so a word found in only one of the two texts fails.
    EXPECT_EQ(inPage, inUsage);
}

}  // namespace
