// quorvi-classic end to end: the built program, its options and failures,
// and the generators run on what it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "classic_layout_check.h"
#include "classic_run.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = FIXTURE_DIR;

std::string fixture(const std::string& name)
{
    return readFile(kFixtures + "/" + name);
}

// Keeps a path with blanks as one word for the shell; the path must hold no single quote itself.
std::string quoted(const std::string& path)
{
    return "'" + path + "'";
}

struct StubCase {
    const char* name;
    const char* head;     // the stub's first line
    const char* forward;  // its forwarding line
};

// A failed ASSERT_NE returns from this helper only, and the calling test goes on. It also keeps
// front() and the fixed index 6 from being applied to the lines of an empty stub.
void expectStubs(const Generated& generated, const std::vector<StubCase>& cases)
{
    for (const StubCase& c : cases) {
        std::string stub = stubOf(generated, c.name);
        ASSERT_NE(stub, "") << c.name << " has no stub";
        EXPECT_EQ(linesOf(stub).front(), c.head) << c.name;
        EXPECT_EQ(linesOf(stub)[6], c.forward) << c.name;
    }
}

TEST(ClassicProgram, TodaysGlHeaderGivesStubsThatQuorvigenReadsRight)
{
    ShellRun run = classic(quoted(kFixtures + "/todays_glext.h"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Compared whole, so one more or one fewer warning fails. The three lines cover three reasons
    // to leave something out: a parameter without a name, a prototype without its typedef and a
    // typedef without its prototype.
    EXPECT_EQ(run.err,
              "quorvi-classic: warning: GL_NV_path_rendering: glUnnamedNV left out: parameter 1 has no name, so it "
              "cannot be forwarded\n"
              "quorvi-classic: warning: GL_NV_path_rendering: glLonelyNV left out: no typedef PFNGLLONELYNVPROC\n"
              "quorvi-classic: warning: GL_NV_path_rendering: PFNGLORPHANNVPROC left out: no prototype\n");
    // The first argument of generate is false for GL text and true for WGL text throughout these
    // tests.
    Generated generated = generate(false, run.out);
    ASSERT_EQ(generated.status, 0) << generated.errors;
    EXPECT_EQ(generated.errors, "");
    // GL_ARB_sampler_objects stays in the list although it holds no entry points, because a block
    // counts even when it is bare.
    EXPECT_EQ(generated.blocks, (std::vector<std::string>{"GL_VERSION_1_5", "GL_VERSION_3_0", "GL_ARB_sampler_objects",
                                                          "GL_ARB_shader_objects", "GL_NV_path_rendering"}));
    // The forwarding line shows what was read as void: glGenBuffers is called without "return",
    // while glMapBuffer, whose type is GLvoid*, needs one. The arguments are the last identifiers
    // of the parameters, so "GLuint *buffers" passes on "buffers".
    expectStubs(generated,
                {
                    {"glMapBuffer", "static GLvoid* APIENTRY InitMapBuffer(GLenum target, GLenum access)",
                     "\treturn glMapBuffer(target, access);"},
                    {"glGenBuffers", "static void APIENTRY InitGenBuffers(GLsizei n, GLuint *buffers)",
                     "\tglGenBuffers(n, buffers);"},
                    {"glGetStringi", "static const\tGLubyte* APIENTRY InitGetStringi(GLenum name, GLuint index)",
                     "\treturn glGetStringi(name, index);"},
                    {"glDeleteObjectARB", "static void APIENTRY InitDeleteObjectARB(GLhandleARB obj)",
                     "\tglDeleteObjectARB(obj);"},
                    {"glPathGlyphIndexRangeNV",
                     "static GLenum APIENTRY InitPathGlyphIndexRangeNV(GLenum fontTarget, const void *fontName, "
                     "GLbitfield fontStyle, GLuint pathParameterTemplate, GLfloat emScale, GLuint *baseAndCount)",
                     "\treturn glPathGlyphIndexRangeNV(fontTarget, fontName, fontStyle, pathParameterTemplate, emScale, "
                     "baseAndCount);"},
                });
    // Prototype order, though the header has the typedefs in another.
    ASSERT_EQ(generated.pointers.size(), 6u);
    // Six is the sum of the counts that --list gives for this header: 2 + 2 + 0 + 1 + 1. The size
    // is asserted first because these indexes are not checked.
    EXPECT_EQ(generated.pointers[0].first, "glMapBuffer");
    EXPECT_EQ(generated.pointers[1].first, "glGenBuffers");
}

TEST(ClassicProgram, TodaysWglHeaderGivesStubsThatSaldringenReadsRight)
{
    // With no arguments the program reads the header from standard input.
    ShellRun run = classic("", fixture("todays_wglext.h"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The W of "HWND" would be taken for the start of WINAPI, so the entry point is left out with
    // a warning and not written in a form that would be misread.
    EXPECT_EQ(run.err,
              "quorvi-classic: warning: WGL_EXT_swap_control: wglGetWindowEXT left out: return type \"HWND\" holds an "
              "upper-case W before the calling convention\n");
    Generated generated = generate(true, run.out);
    ASSERT_EQ(generated.status, 0) << generated.errors;
    // Upper-case VOID must be read as no result: wglFreeMemoryNV is forwarded without "return",
    // while the "void *" of wglAllocateMemoryNV is returned.
    expectStubs(generated,
                {
                    {"wglGetExtensionsStringARB", "static const char * WINAPI InitGetExtensionsStringARB(HDC hdc)",
                     "\treturn wglGetExtensionsStringARB(hdc);"},
                    {"wglAllocateMemoryNV",
                     "static void * WINAPI InitAllocateMemoryNV(GLsizei size, GLfloat readfreq, GLfloat writefreq, "
                     "GLfloat priority)",
                     "\treturn wglAllocateMemoryNV(size, readfreq, writefreq, priority);"},
                    {"wglFreeMemoryNV", "static VOID WINAPI InitFreeMemoryNV(void *pointer)", "\twglFreeMemoryNV(pointer);"},
                    {"wglSwapIntervalEXT", "static BOOL WINAPI InitSwapIntervalEXT(int interval)",
                     "\treturn wglSwapIntervalEXT(interval);"},
                });
    // Together with the four names above this shows that wglGetWindowEXT got no stub.
    EXPECT_EQ(generated.stubs.size(), 4u);
}

TEST(ClassicProgram, ListSkipAndOutputFile)
{
    // One line for each block with the number of entry points written for it. Those left out with
    // a warning are not counted, so GL_NV_path_rendering has 1, and a bare block is listed with 0.
    const std::string list =
        "GL_VERSION_1_5 2\nGL_VERSION_3_0 2\nGL_ARB_sampler_objects 0\nGL_ARB_shader_objects 1\nGL_NV_path_rendering 1\n";
    EXPECT_EQ(classic("--list -", fixture("todays_glext.h")).out, list);

    std::string dir = makeScratchDirectory();
    // These declarations are spelled in another way than those of the extension header, with
    // GLAPIENTRY and blanks inside the parentheses, and must still be recognised as the same entry
    // points.
    writeFile(dir + "/gl.h", "GLAPI void GLAPIENTRY glGenBuffers( GLsizei n, GLuint *buffers );\n"
                             "GLAPI const GLubyte * GLAPIENTRY glGetStringi( GLenum name, GLuint index );\n");
    // The command runs in the scratch directory, so the plain name gl.h is the file just written;
    // "{}" stands for the program. Each of the two declared entry points lowers one count,
    // GL_VERSION_1_5 and GL_VERSION_3_0 both going from 2 to 1.
    ShellRun skipped = runIn(dir, QUORVI_CLASSIC, "{} --list --skip-declared-in gl.h " + quoted(kFixtures + "/todays_glext.h"), "");
    EXPECT_EQ(skipped.out, "GL_VERSION_1_5 1\nGL_VERSION_3_0 1\nGL_ARB_sampler_objects 0\nGL_ARB_shader_objects 1\n"
                           "GL_NV_path_rendering 1\n");

    // With -o nothing goes to standard output, and the file holds the same bytes that a run
    // without it prints.
    ShellRun toFile = runIn(dir, QUORVI_CLASSIC, "{} -o out.h", fixture("todays_glext.h"));
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readFile(dir + "/out.h"), classic("", fixture("todays_glext.h")).out);
}

// Several headers of one kind make one classic text, in order, as if they
// were one header; headers of two kinds are a usage error.
TEST(ClassicProgram, SeveralHeadersMakeOneClassicText)
{
    const std::string gles = kFixtures + "/todays_gles.h";
    // The first block repeats the name of one in the GL ES fixture, the second is new. The typedef
    // stands before the "#ifdef" with the prototype, so the two have to be matched by name.
    const std::string more =
        "#ifndef GL_OES_mapbuffer\n#define GL_OES_mapbuffer 1\n#endif\n"
        "#ifndef GL_EXT_more\n#define GL_EXT_more 1\n"
        "typedef void (GL_APIENTRYP PFNGLMOREEXTPROC) (GLint x);\n"
        "#ifdef GL_GLEXT_PROTOTYPES\nGL_APICALL void GL_APIENTRY glMoreEXT (GLint x);\n#endif\n#endif\n";
    // The expected text is made without the repeated block, since the block of the earlier header
    // is the one that stays.
    const std::string moreAlone = more.substr(more.find("#ifndef GL_EXT_more"));
    for (const char* list : {"", "--list "}) {
        // "-" names standard input, so the order is the fixture first and then the text in more.
        ShellRun both = runIn(makeScratchDirectory(), QUORVI_CLASSIC, std::string("{} ") + list + quoted(gles) + " -", more);
        ASSERT_EQ(both.status, 0) << both.err;
        std::string expected = classic(list + quoted(gles)).out + classic(list, moreAlone).out;
        EXPECT_TRUE(both.out == expected) << list << firstDifference(expected, both.out);
        // With two inputs each warning also names its source, by path or as "standard input"; the
        // runs with one header have no such part. The same warnings must come with --list as
        // without it.
        EXPECT_EQ(both.err, "quorvi-classic: warning: " + gles +
                                ": GL_OES_mapbuffer: glLonelyOES left out: no typedef PFNGLLONELYOESPROC\n"
                                "quorvi-classic: warning: standard input: GL_OES_mapbuffer left out: an earlier "
                                "header has this block\n");
    }

    struct Case {
        std::string first, second, message;
    };
    const std::string gl = kFixtures + "/todays_glext.h", wgl = kFixtures + "/todays_wglext.h";
    // The message names the first header's kind and then the second's, so each case gives its
    // paths in the order of the command line.
    const Case cases[] = {
        {gl, gles, gl + " is a GL header and " + gles + " a GL ES one"},
        {gles, wgl, gles + " is a GL ES header and " + wgl + " a WGL one"},
    };
    for (const Case& c : cases) {
        std::string dir = makeScratchDirectory();
        ShellRun run = runIn(dir, QUORVI_CLASSIC, "{} -o out.h " + quoted(c.first) + " " + quoted(c.second), "");
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.err, "quorvi-classic: " + c.message + ": the headers of one call must be of one kind\n"
                           "usage: quorvi-classic [-o FILE] [--skip-declared-in FILE]... [--list] [HEADER]...\n");
        // The mixture must be refused without leaving an output file behind.
        EXPECT_FALSE(fs::exists(dir + "/out.h"));
    }

    const std::string core = "/usr/include/GLES3/gl32.h", extensions = "/usr/include/GLES2/gl2ext.h";
    // On a system without these headers the rest is passed over and the test still succeeds on
    // what it has checked so far.
    if (!fs::is_regular_file(core) || !fs::is_regular_file(extensions))
        return;
    ShellRun system = classic(core + " " + extensions);
    EXPECT_EQ(system.status, 0);
    EXPECT_EQ(system.err, "");
    std::string expected = classic(core).out + classic(extensions).out;
    EXPECT_TRUE(system.out == expected) << firstDifference(expected, system.out);
    // The layout check allows each typedef name once in the whole text, so this also shows that
    // joining the two headers repeated no entry point.
    EXPECT_EQ(classicLayoutProblem(system.out, kEsDialect), "");
}

TEST(ClassicProgram, HelpAndVersion)
{
    ShellRun version = classic("--version");
    EXPECT_EQ(version.status, 0);
    // The version is joined by the compiler to its neighbours, so the macro must be a string
    // literal.
    EXPECT_EQ(version.out, "quorvi-classic " QUORVI_VERSION "\n");
    ShellRun help = classic("--help");
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the start, so this asks whether the help begins with
    // the usage line.
    EXPECT_EQ(help.out.rfind("usage: quorvi-classic [-o FILE]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--skip-declared-in FILE"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

TEST(ClassicProgram, BadUsageGivesStatus64AndTheUsage)
{
    // The cases are unknown options, options without their value, standard input named twice, and
    // a value joined to -o by "=". Each gets a good header on standard input, so the arguments
    // alone can be the cause.
    const char* const arguments[] = {"--frobnicate", "-o", "- a.h -", "--skip-declared-in", "-x", "-o=out.h"};
    for (const char* words : arguments) {
        ShellRun run = classic(words, fixture("todays_glext.h"));
        EXPECT_EQ(run.status, 64) << words;
        EXPECT_EQ(run.out, "") << words;
        // The line feed before "usage" demands that a message line stands ahead of the usage text.
        EXPECT_NE(run.err.find("\nusage: quorvi-classic [-o FILE]"), std::string::npos) << words << ": " << run.err;
    }
}

TEST(ClassicProgram, AnInputThatCannotBeReadGivesStatus2AndNoOutputFile)
{
    struct Case {
        std::string command;
        std::string message;
    };
    // In the third case the shell's redirection puts a directory in place of the header given as
    // input. In the last two, standard input is readable and the missing file must still make the
    // whole run fail.
    const Case cases[] = {
        {"{} -o out.h missing.h", "quorvi-classic: cannot read missing.h: No such file or directory\n"},
        {"{} -o out.h .", "quorvi-classic: cannot read .: Is a directory\n"},
        {"{} -o out.h < .", "quorvi-classic: cannot read standard input: Is a directory\n"},
        {"{} -o out.h --skip-declared-in missing.h -", "quorvi-classic: cannot read missing.h: No such file or directory\n"},
        {"{} -o out.h - missing.h", "quorvi-classic: cannot read missing.h: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        std::string dir = makeScratchDirectory();
        ShellRun run = runIn(dir, QUORVI_CLASSIC, c.command, fixture("todays_glext.h"));
        EXPECT_EQ(run.status, 2) << c.command;
        EXPECT_EQ(run.err, c.message) << c.command;
        // Not even an empty out.h may remain, so a build that looks only for the file does not
        // take the run for a success.
        EXPECT_FALSE(fs::exists(dir + "/out.h")) << c.command;
    }
}

TEST(ClassicProgram, AnOutputThatCannotBeWrittenGivesStatus1)
{
    // More than a pipe's buffer, so that the write meets the closed pipe.
    std::string big;
    // A block with a one-digit number takes 23 + 25 + 7 = 55 bytes, so 3000 blocks make at least
    // 165000 bytes, while a Linux pipe holds 65536 by default.
    for (int i = 0; i < 3000; ++i)
        big += "#ifndef GL_EXT_block_" + std::to_string(i) + "\n#define GL_EXT_block_" + std::to_string(i) +
               " 1\n#endif\n";
    struct Case {
        std::string command;
        std::string message;
    };
    // On Linux every write to /dev/full fails for lack of space. In the last case "true" ends
    // without reading, and the pipeline's own status would be that of "true", so the program's
    // status goes through the file named status. A program killed by SIGPIPE would give 141 there
    // and not 1.
    const Case cases[] = {
        {"{} -o /dev/full", "quorvi-classic: cannot write /dev/full: No space left on device\n"},
        {"{} > /dev/full", "quorvi-classic: cannot write standard output: No space left on device\n"},
        {"{} -o missing/out.h", "quorvi-classic: cannot write missing/out.h: No such file or directory\n"},
        {"{ {}; echo $? > status; } | true; exit $(cat status)",
         "quorvi-classic: cannot write standard output: Broken pipe\n"},
    };
    for (const Case& c : cases) {
        ShellRun run = runIn(makeScratchDirectory(), QUORVI_CLASSIC, c.command, big);
        EXPECT_EQ(run.status, 1) << c.command;
        EXPECT_EQ(run.err, c.message) << c.command;
    }
}

TEST(ClassicProgram, ReadsInTextMode)
{
    std::string lf = fixture("todays_glext.h");
    std::string crlf;
    // Turns each line feed into CR LF and leaves all other bytes as they are.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string expected = classic("", lf).out;
    // Without this, two empty outputs would compare equal and the checks below would prove
    // nothing.
    ASSERT_NE(expected, "");
    EXPECT_EQ(classic("", crlf).out, expected);
    // The byte 0x1A ends the input as in text mode, so GL_AFTER behind it must not show up in the
    // output. The "#" is no hex digit and therefore ends the escape.
    EXPECT_EQ(classic("", lf + "\x1a#ifndef GL_AFTER\n#define GL_AFTER 1\n#endif\n").out, expected);
    // A lone CR is an ordinary byte: this is no block start.
    EXPECT_EQ(classic("", "#ifndef GL_A\r#define GL_A 1\n#endif\n").out, "");
}

TEST(ClassicProgram, WarningsAreOneLineOfPrintableText)
{
    // The bytes 0xFF and 0x01 stand inside the return type of both the typedef and the prototype.
    // The warning must show them as the visible text \xFF and \x01, set off by blanks, and come
    // once for the entry point, not once for each statement.
    ShellRun run = classic("", "#ifndef GL_A\n#define GL_A 1\n"
                               "typedef GL\xff\x01type (APIENTRYP PFNGLAPROC) (GLint x);\n"
                               "GLAPI GL\xff\x01type APIENTRY glA (GLint x);\n#endif\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "quorvi-classic: warning: GL_A: glA left out: return type \"GL \\xFF \\x01 type\" cannot be "
                       "written\n");
    // The block is kept, now bare, although its only entry point was left out.
    EXPECT_EQ(run.out, "#ifndef GL_A\n#define GL_A 1\n#endif\n\n");
}

// The blocks as a compiler reads them, each entry point once: the
// generator's stubs and the warnings for each input.
TEST(ClassicProgram, ReadsWhatACompilerReadsAndLosesNothingSilently)
{
    // Gives a prototype and its typedef. The name goes unchanged into both, so it must be in upper
    // case for the typedef to match: "FOO" gives glFOO and PFNGLFOOPROC.
    auto entry = [](const std::string& name) {
        return "GLAPI void APIENTRY gl" + name + " (GLint x);\ntypedef void (APIENTRYP PFNGL" + name +
               "PROC) (GLint x);\n";
    };
    struct Case {
        std::string header;
        std::vector<std::string> blocks;
        std::vector<std::string> stubs;
        std::string err;
    };
    // The second case has an "#ifdef" inside a comment: were it counted, the "#endif" of GL_A
    // would close it and GL_B would fall inside GL_A. In the third, glFOO stands in two blocks:
    // the first keeps it, the second warns and still gets glBAR. In the fourth, a prototype and
    // typedef before the first block yield one warning and no stub.
    const Case cases[] = {
        {"  #ifndef GL_A /* note */\n#  define GL_A 1\t\n" + entry("A") + "#endif\n", {"GL_A"}, {"glA"}, ""},
        {"#ifndef GL_A\n#define GL_A 1\n/* old:\n#ifdef X\n*/\n" + entry("A") + "#endif\n#ifndef GL_B\n"
         "#define GL_B 1\n" + entry("B") + "#endif\n",
         {"GL_A", "GL_B"}, {"glA", "glB"}, ""},
        {"#ifndef GL_ARB_foo\n#define GL_ARB_foo 1\n" + entry("FOO") + "#endif\n#ifndef GL_EXT_foo\n"
         "#define GL_EXT_foo 1\n" + entry("FOO") + entry("BAR") + "#endif\n",
         {"GL_ARB_foo", "GL_EXT_foo"}, {"glFOO", "glBAR"},
         "quorvi-classic: warning: GL_EXT_foo: glFOO left out: already written in GL_ARB_foo\n"},
        {entry("OUT") + "#ifndef GL_A\n#define GL_A 1\n#endif\n", {"GL_A"}, {},
         "quorvi-classic: warning: glOUT left out: it stands outside every block\n"},
        // Conditionals with blanks after the "#", alone and mixed with unspaced ones.
        {"#ifndef GL_A\n#define GL_A 1\n# ifdef X\n# endif\n# ifdef X\n#endif\n#ifdef Y\n# endif\n" + entry("A") +
         "#endif\n#ifndef GL_B\n#define GL_B 1\n" + entry("B") + "#endif\n",
         {"GL_A", "GL_B"}, {"glA", "glB"}, ""},
        // Statements split between any two words, comments with no blanks around them, a comment line
        // and a tab-indented line before a typedef.
        {"#ifndef GL_A\n#define GL_A 1\nGLAPI void\nAPIENTRY\nglA\n(GLint x);\ntypedef void\n(APIENTRYP\n"
         "PFNGLAPROC) (GLint\nx);\nGLAPI void APIENTRY/* note */glB (GLint/*count*/x);\n/* note */\n"
         "typedef void (APIENTRYP/**/PFNGLBPROC) (GLint x);\nGLAPI void APIENTRY glC (GLint x);\n"
         "\ttypedef void (APIENTRYP PFNGLCPROC) (GLint x);\n#endif\n",
         {"GL_A"}, {"glA", "glB", "glC"}, ""},
    };
    for (const Case& c : cases) {
        ShellRun run = classic("", c.header);
        EXPECT_EQ(run.status, 0) << c.header;
        EXPECT_EQ(run.err, c.err) << c.header;
        Generated generated = generate(false, run.out);
        ASSERT_EQ(generated.status, 0) << generated.errors;
        EXPECT_EQ(generated.blocks, c.blocks) << c.header;
        std::vector<std::string> stubs;
        for (const auto& stub : generated.stubs)
            stubs.push_back(stub.first);
        // Compares names and order at once, so a stub that is missing, extra or out of place
        // fails.
        EXPECT_EQ(stubs, c.stubs) << c.header;
    }
}

// For the fixtures and every real header found here: the output is the
// classic layout, and converting it again changes nothing.
TEST(ClassicProgram, OutputIsClassicAndConvertingItAgainChangesNothing)
{
    // The first of each pair is more than a label: the dialect is chosen below by looking for
    // "wgl" in it, so a WGL header must have that in its name.
    std::vector<std::pair<std::string, std::string>> headers = {
        {"todays_glext.h", fixture("todays_glext.h")}, {"todays_wglext.h", fixture("todays_wglext.h")}};
    for (const char* name : {"glext-modern.h", "wglext-modern.h", "glext-v85.h", "glext-v34.h", "wglext-v17.h",
                             "wglext-v25.h"})
        if (auto text = sharedHeader(name))
            headers.emplace_back(name, *text);
    for (const char* path : {"/usr/include/GL/glext.h", "/usr/share/mingw-w64/include/GL/glext.h",
                             "/usr/share/mingw-w64/include/GL/wglext.h"})
        if (fs::is_regular_file(path))
            headers.emplace_back(path, readFile(path));
    // Two fixtures, six shared headers and three system paths make 11; a header added to the lists
    // above changes this number. Absent ones are reported but do not fail the test.
    if (headers.size() < 11)
        std::printf("some real headers are absent: %zu of 11 headers checked\n", headers.size());
    for (const auto& [name, text] : headers) {
        // The warnings of this first run are not checked, since a real header may well hold entry
        // points that have to be left out.
        ShellRun once = classic("", text);
        const Dialect& dialect = name.find("wgl") != std::string::npos ? kWglDialect : kGlDialect;
        EXPECT_EQ(classicLayoutProblem(once.out, dialect), "") << name;
        ShellRun twice = classic("", once.out);
        EXPECT_EQ(twice.status, 0) << name;
        // Whatever had to be left out is gone after the first run, so the second has nothing to
        // warn about.
        EXPECT_EQ(twice.err, "") << name;
        EXPECT_TRUE(once.out == twice.out) << name << ": " << firstDifference(once.out, twice.out);
    }
}

}  // namespace

namespace {

// Inputs on which the fuzz target once found a broken property
// (fuzz/classic_fuzz.cpp), checked for the same properties.
TEST(ClassicProgram, InputsTheFuzzerFoundKeepTheProperties)
{
    int count = 0;
    // Takes each file in the directory as a case, so a new input needs no change here. The order
    // of the files is unspecified, hence the name in every message.
    for (const auto& file : fs::directory_iterator(FUZZ_FOUND_DIR)) {
        ++count;
        std::string name = file.path().filename().string();
        std::string text = readFile(file.path().string());
        ShellRun once = classic("", text);
        EXPECT_EQ(once.status, 0) << name;
        // The file names say nothing about the kind, so it is read from the first block of the
        // output. An empty output counts as GL, and the layout check accepts an empty text.
        const Dialect& dialect = once.out.rfind("#ifndef WGL_", 0) == 0 ? kWglDialect : kGlDialect;
        EXPECT_EQ(classicLayoutProblem(once.out, dialect), "") << name;
        ShellRun twice = classic("", once.out);
        EXPECT_EQ(twice.err, "") << name;
        EXPECT_TRUE(twice.out == once.out) << name << ": " << firstDifference(once.out, twice.out);
    }
    // An empty directory would run no check at all, and must fail rather than pass.
    EXPECT_GT(count, 0);
}

}  // namespace
