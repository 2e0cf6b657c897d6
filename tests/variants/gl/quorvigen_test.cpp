// quorvigen end to end: the built program run on small headers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "gl_profile.h"
#include "program_run.h"
#include "text_difference.h"
#include "warning_cases.h"

namespace {

// Runs the program without arguments. A wantedList of std::nullopt stands for no extspec.txt at
// all, while "" stands for an empty one; the tests expect the same output from both.
ProgramRun quorvigen(std::string header, std::optional<std::string> wantedList = std::nullopt)
{
    return runProgram(QUORVIGEN, {std::move(header), std::move(wantedList), ""}, glProfile);
}

// The header's part that the tests compare, with the profile's fixed texts left to the helper, so
// that expectations are built from comment() and entry() alone.
std::string declarations(const ProgramRun& run)
{
    return declarationsOf(run, glProfile);
}

std::string sourceOf(const ProgramRun& run)
{
    return definitionsOf(run, glProfile);
}

// The two lines that open a block. The match is exact: one blank before the 1, nothing after it
// and no trailing blank after the name, as the cases in BlockStartsAndSections show by breaking
// each in turn.
std::string startOf(const std::string& name)
{
    return "#ifndef " + name + "\n#define " + name + " 1\n";
}

// The line must stand as it is here: with a trailing blank the section is not recognised and its
// entry points are lost.
const std::string kPrototypes = "#ifdef GL_GLEXT_PROTOTYPES\n";
// This #endif carries a comment, which is enough to end a prototype section but not a typedef
// section; that one needs a bare "#endif" with its line feed.
const std::string kPrototypesEnd = "#endif /* GL_GLEXT_PROTOTYPES */\n";

// A registry-layout block with one entry point gl<suffix>(GLint x).
std::string block(const std::string& name, const std::string& suffix)
{
    // The suffix is raised to capitals for the PFNGL...PROC name. The cast to unsigned char is
    // needed because toupper is undefined for negative values other than EOF, which a plain char
    // above 0x7F can be.
    std::string upper;
    for (char c : suffix)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The prototype names no parameter and the typedef does, so an "x" in a stub proves that its
    // parameter list came from the typedef. The last #endif is bare, which closes the block and
    // writes out its entry points.
    return startOf(name) + "#define GL_SOME_ENUM 0x1234\n" + kPrototypes + "GLAPI void APIENTRY gl" + suffix +
           " (GLint);\n" + kPrototypesEnd + "typedef void (APIENTRYP PFNGL" + upper + "PROC) (GLint x);\n#endif\n\n";
}

// The declaration expected for one entry point: suffix "A" gives "extern PFNGLAPROC glA;".
std::string entry(const std::string& suffix)
{
    std::string upper;
    for (char c : suffix)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "extern PFNGL" + upper + "PROC gl" + suffix + ";\n";
}

// The heading that the generated header has for each selected block. It is written when the block
// starts, so a block without any entry point still has one.
std::string comment(const std::string& name)
{
    return "\n/* " + name + " */\n";
}

// Must stay below kPrototypes and kPrototypesEnd: block() reads both while this constant is
// initialised, and namespace-scope objects of one file are initialised from top to bottom.
const std::string kTwoBlocks = "/* header */\n" + block("GL_A", "A") + block("GL_B", "B");

// One run and the declarations it must give. The text is compared whole, so a missing, additional
// or reordered line fails the case.
struct Case {
    const char* what;
    std::string header;
    std::optional<std::string> wantedList;
    std::string declarations;
};

// The list only selects: output order is the header's, so "GL_B GL_A" still gives GL_A first. A
// list without any name selects every block, but a list whose names all fail to match selects
// none, and the run still ends with status 0.
TEST(Quorvigen, WantedListSelectsBlocks)
{
    const std::string both = comment("GL_A") + entry("A") + comment("GL_B") + entry("B");
    const std::string onlyB = comment("GL_B") + entry("B");
    const Case cases[] = {
        {"no extspec.txt: every block", kTwoBlocks, std::nullopt, both},
        {"an empty extspec.txt is a missing one", kTwoBlocks, "", both},
        {"white space only", kTwoBlocks, " \n\t\r\n", both},
        {"one name", kTwoBlocks, "GL_B", onlyB},
        {"CR LF line ends", kTwoBlocks, "GL_B\r\n", onlyB},
        {"a name twice selects once", kTwoBlocks, "GL_B\nGL_B\n", onlyB},
        {"case, prefix and extension of a name", kTwoBlocks, "gl_b GL_ GL_BB B", ""},
        {"two names on one line", kTwoBlocks, "  GL_B\tGL_A  ", both},
        {"a vertical tab between names", kTwoBlocks, "GL_A\vGL_B", both},
        {"a form feed between names", kTwoBlocks, "GL_A\fGL_B", both},
        {"a lone CR between names", kTwoBlocks, "GL_A\rGL_B", both},
        {"an extension that occurs twice is emitted twice", block("GL_B", "B") + block("GL_B", "B"), "GL_B",
         onlyB + onlyB},
    };
    for (const Case& c : cases) {
        ProgramRun run = quorvigen(c.header, c.wantedList);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(declarations(run), c.declarations) << c.what;
    }
}

TEST(Quorvigen, BlockStartsAndSections)
{
    const std::string a = block("GL_A", "A");
    // After GL_A, a block whose start does not match: its prototype section is
    // judged by the name GL_A, which is wanted.
    auto afterA = [&](const std::string& start) {
        // Only the start varies. If it is recognised, glB goes under a heading of its own; if not,
        // its lines count as more of GL_A.
        return a + start + kPrototypes + "GLAPI void APIENTRY glB (GLint);\n" + kPrototypesEnd +
               "typedef void (APIENTRYP PFNGLBPROC) (GLint x);\n#endif\n";
    };
    // What an unrecognised start gives when GL_A is wanted: glB is declared, but without a GL_B
    // heading before it.
    const std::string aThenB = comment("GL_A") + entry("A") + entry("B");
    const Case cases[] = {
        {"a trailing blank after the name", afterA("#ifndef GL_B \n#define GL_B 1\n"), "GL_A", aThenB},
        {"two blanks before the 1", afterA("#ifndef GL_B\n#define GL_B  1\n"), "GL_A", aThenB},
        {"another value", afterA("#ifndef GL_B\n#define GL_B 2\n"), "GL_A", aThenB},
        {"text after the 1", afterA("#ifndef GL_B\n#define GL_B 1 /* on */\n"), "GL_A", aThenB},
        {"a #define without the prefix", afterA("#ifndef GL_B\n#define B 1\n"), "GL_A", aThenB},
        {"the ifndef line's name is taken", afterA("#ifndef GL_B\n#define GL_OTHER 1\n"), "GL_B",
         comment("GL_B") + entry("B")},
        {"a start after the prefix alone", afterA("#ifndef GL_\n#define GL_ 1\n"), "GL_", comment("GL_") + entry("B")},
        {"text before the ifndef on its line", afterA("/* here */#ifndef GL_B\n#define GL_B 1\n"), "GL_B",
         comment("GL_B") + entry("B")},
        {"a prototype line with a trailing blank", startOf("GL_A") + "#ifdef GL_GLEXT_PROTOTYPES \n" +
         "GLAPI void APIENTRY glA (GLint);\n#endif\ntypedef void (APIENTRYP PFNGLAPROC) (GLint x);\n#endif\n",
         std::nullopt, comment("GL_A")},
        {"a block without a prototype section", startOf("GL_A") + "#define GL_X 1\n#endif\n", std::nullopt,
         comment("GL_A")},
        {"every #endif ends the prototype section", startOf("GL_A") + kPrototypes +
         "GLAPI void APIENTRY glA (GLint);\n#ifdef X\n#endif\nGLAPI void APIENTRY glB (GLint);\n#endif\n", std::nullopt,
         comment("GL_A") + entry("A")},
        {"a last #endif without a line feed flushes nothing", startOf("GL_A") + kPrototypes +
         "GLAPI void APIENTRY glA (GLint);\n" + kPrototypesEnd + "#endif", std::nullopt, comment("GL_A")},
        {"GLAPI before a tab or a line feed is no prototype", startOf("GL_A") + kPrototypes +
         "GLAPI\tvoid APIENTRY glA (GLint);\nGLAPI\nvoid APIENTRY glB (GLint);\n" + kPrototypesEnd + "#endif\n",
         std::nullopt, comment("GL_A")},
        {"GLAPI inside a comment is a prototype", startOf("GL_A") + kPrototypes +
         "/* GLAPI void APIENTRY glA (GLint); */\n" + kPrototypesEnd + "#endif\n", std::nullopt,
         comment("GL_A") + entry("A")},
        {"an unwanted block's lines are all dropped", block("GL_B", "B") + "#ifdef GL_GLEXT_PROTOTYPES\nGLAPI x y z;\n#endif\n",
         "GL_A", ""},
        {"after a flushed block the text is outside any section again: no typedef is read there",
         a + "/* typedef void (f) (g) without a semicolon */\n" + block("GL_B", "B"), std::nullopt,
         comment("GL_A") + entry("A") + comment("GL_B") + entry("B")},
        {"a prototype section while a typedef section is still open", startOf("GL_A") + kPrototypes +
         "GLAPI void APIENTRY glA (GLint);\n" + kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n" +
         "#endif /* GL_A */\n" + block("GL_B", "B"), std::nullopt, comment("GL_A") + comment("GL_B") + entry("A") + entry("B")},
        {"a nested section of a wanted block", startOf("GL_A") + kPrototypes + "GLAPI void APIENTRY glA (GLint);\n" +
         kPrototypes + "GLAPI void APIENTRY glB (GLint);\n" + kPrototypesEnd + "#endif\n" + kPrototypesEnd +
         "#endif\n", std::nullopt, comment("GL_A") + entry("A") + entry("B")},
        {"a block cut off by the end of the input", a + startOf("GL_B") + kPrototypes +
         "GLAPI void APIENTRY glB (GLint);\n" + kPrototypesEnd, std::nullopt,
         comment("GL_A") + entry("A") + comment("GL_B")},
        {"the input ends inside a prototype", startOf("GL_A") + kPrototypes + "GLAPI void APIENTRY glA (GLint", std::nullopt,
         comment("GL_A")},
        {"the input ends inside a typedef", startOf("GL_A") + kPrototypes + "GLAPI void APIENTRY glA (GLint);\n" +
         kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint x", std::nullopt, comment("GL_A")},
        {"a long line is scanned like any other", std::string(100000, 'x') + "\n" + a, std::nullopt,
         comment("GL_A") + entry("A")},
        {"a block start inside a long line", std::string(100000, '#') + a, std::nullopt, comment("GL_A") + entry("A")},
    };
    // Warnings are not compared here, only status and declarations; even input that breaks off
    // inside a prototype must end with status 0.
    for (const Case& c : cases) {
        ProgramRun run = quorvigen(c.header, c.wantedList);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(declarations(run), c.declarations) << c.what;
    }
}

// Puts a CR before each LF and leaves other bytes alone, so text that already has CR LF would get
// a second CR.
std::string crlf(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The scanner's first read of standard input asks for 16383 bytes: flex reads
// as much as its buffer has room for (YY_READ_BUF_SIZE is set far above it),
// YY_BUF_SIZE (16384) less one. So the first raw block ends at byte 16382.
constexpr std::size_t kFirstRead = 16383;

// Block GL_A after a comment that pads it so that split, inside the typedef's
// parameter list "(GLint x," split "GLint y)", begins at byte at of the input.
// The pad is discarded text: its length changes no output byte.
std::string paddedBlock(const std::string& split, std::size_t at)
{
    // Everything up to the split has a fixed length, 173 bytes, which lets the pad be worked out
    // from it.
    const std::string head = startOf("GL_A") + kPrototypes + "GLAPI void APIENTRY glA (GLint, GLint);\n" +
                             kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint x,";
    const std::string padded = "/*" + std::string(at - head.size() - 5, '-') + "*/\n" + head;
    // Guards the arithmetic: were the split one byte off, the case would pass without ever
    // touching the read boundary.
    EXPECT_EQ(padded.size(), at);
    return padded + split + "GLint y);\n#endif\n";
}

// Block GL_A with its prototype, from its first byte at s, padded with blanks
// so that lineEnd ends at byte kFirstRead + s of the input. The capture of the
// prototype runs past the first read and flex keeps it, so its second read
// asks for the s bytes of room left in its 16384-byte buffer and ends with
// the CR of "\r\n". A reader that held that CR back for the LF gave one byte
// fewer, and flex's third read then asked for one byte. The pad changes no
// output byte.
std::string paddedPrototype(const std::string& lineEnd)
{
    // The length of these lines is the s of the comment above, 55 bytes: 28 for the block's start
    // and 27 for the #ifdef line.
    const std::string head = startOf("GL_A") + kPrototypes;
    std::string text = head + "GLAPI void APIENTRY glA (GLint";
    // With "\r\n" the text so far has 85 bytes, so 16383 + 55 + 1 - 2 - 85 = 16352 blanks follow.
    // The CR then is byte 16437, the last of the second read, and the LF is byte 16438. With "\n"
    // there is one blank more, and the LF falls on the same byte.
    text += std::string(kFirstRead + head.size() + 1 - lineEnd.size() - text.size(), ' ');
    return text + lineEnd + ");\n" + kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n#endif\n";
}

// CR LF must read as LF and Ctrl-Z (0x1A) as the end of input, wherever the reads happen to be
// cut; a CR before any other byte stays.
TEST(Quorvigen, InputIsReadInTextMode)
{
    // Each input against one that reads as the same text: both runs write the same files.
    struct Equivalence {
        const char* what;
        std::string input;
        std::string sameText;
    };
    // The read-boundary cases place the CR at byte 16382, the last of the first read. For the CR
    // that stays, the comparison input starts one byte earlier, so that CR and blank arrive in the
    // same read and no boundary is involved.
    const Equivalence cases[] = {
        {"CR LF line ends", crlf(kTwoBlocks), kTwoBlocks},
        {"Ctrl-Z ends the input", block("GL_A", "A") + "\x1A" + block("GL_B", "B"), block("GL_A", "A")},
        {"a CR that ends the first read drops before the LF that begins the next",
         paddedBlock("\r\n  ", kFirstRead - 1), paddedBlock("\n  ", kFirstRead - 1)},
        {"a CR that ends the first read stays before the byte that begins the next",
         paddedBlock("\r ", kFirstRead - 1), paddedBlock("\r ", kFirstRead - 2)},
        {"a CR that ends a read with room for one more byte drops before the LF of that byte",
         paddedPrototype("\r\n"), paddedPrototype("\n")},
    };
    // Comparing two runs spares the test an expected file, but two equally wrong runs would agree;
    // the status check and the other tests cover what the text itself must be.
    for (const Equivalence& c : cases) {
        const ProgramRun run = quorvigen(c.input);
        const ProgramRun same = quorvigen(c.sameText);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_TRUE(sameFile(run.header, same.header)) << c.what << ": quorvi.h";
        EXPECT_TRUE(sameFile(run.source, same.source)) << c.what << ": quorvi.c";
    }

    // A CR in the middle of a line has no LF after it and must reach the stub's parameter list
    // unchanged.
    const ProgramRun lone = quorvigen(startOf("GL_A") + kPrototypes + "GLAPI void APIENTRY glA (GLint);\n" +
                                      kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint\rx);\n#endif\n");
    EXPECT_NE(sourceOf(lone).find("InitA(GLint\rx)"), std::string::npos) << "a lone CR is an ordinary character";
}

// A stub's head and its forwarding call are built from a prototype and the typedef at the same
// position in the block. The cases show what is left when the typedef is missing or not
// recognised: a head without a parameter list, and still status 0.
TEST(Quorvigen, StubsFollowTheirTypedefs)
{
    struct StubCase {
        const char* what;
        std::string prototypes;
        std::string typedefs;
        std::string expectedInSource;
    };
    // Whether a stub returns a value hangs on the type's first four characters: "void*" counts as
    // void, "GLvoid*" does not. The parameter list is what follows the last ") ", so "(GLint (x)
    // y)" leaves "y)" and the head reads "InitAy)". The stub's name drops two characters, so "gl"
    // gives plain "Init". The strings with a NUL byte need an explicit length, as conversion from
    // a char pointer stops at the first NUL.
    const StubCase cases[] = {
        {"a void return forwards without return", "GLAPI void APIENTRY glA (GLint);\n",
         "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n", "\tglA = proc;\n\tglA(x);\n}"},
        {"void glued to a star is void: only the first four characters count", "GLAPI void* APIENTRY glA (GLint);\n",
         "typedef void* (APIENTRYP PFNGLAPROC) (GLint x);\n",
         "static void* APIENTRY InitA(GLint x)\n{\n\tPFNGLAPROC proc;\n\tproc = (PFNGLAPROC)_GetProcAddress(\"glA\");\n"
         "\tassert(proc != NULL);\n\tglA = proc;\n\tglA(x);\n}"},
        {"Void returns: the word is matched with its case", "GLAPI Void APIENTRY glA (GLint);\n",
         "typedef Void (APIENTRYP PFNGLAPROC) (GLint x);\n", "\treturn glA(x);\n}"},
        {"GLvoid* returns", "GLAPI GLvoid* APIENTRY glA (GLint);\n",
         "typedef GLvoid* (APIENTRYP PFNGLAPROC) (GLint x);\n", "\treturn glA(x);\n}"},
        {"no typedef: bare head line, empty call", "GLAPI void APIENTRY glA (GLint);\n", "",
         "static void APIENTRY InitA\n{\n\tPFNGLAPROC proc;"},
        {"more prototypes than typedefs", "GLAPI void APIENTRY glA (GLint);\nGLAPI void APIENTRY glB (GLint);\n",
         "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n", "InitA(GLint x)\n{\n\tPFNGLAPROC proc;"
         "\n\tproc = (PFNGLAPROC)_GetProcAddress(\"glA\");\n\tassert(proc != NULL);\n\tglA = proc;\n\tglA(x);\n}\n\n"
         "static void APIENTRY InitB\n"},
        {"a typedef after a blank line and a comment", "GLAPI void APIENTRY glA (GLint);\n",
         "\n/* the types */\ntypedef void (APIENTRYP PFNGLAPROC) (GLint x);\n", "static void APIENTRY InitA(GLint x)\n"},
        {"only a bare #endif closes the typedef section", "GLAPI void APIENTRY glA (GLint);\n",
         "#endif /* comment */\n#endif \ntypedef void (APIENTRYP PFNGLAPROC) (GLint x);\n"
         "GLAPI void APIENTRY glC (GLint);\n", "static void APIENTRY InitA(GLint x)\n"},
        {"a two-character name", "GLAPI void APIENTRY gl (GLint);\n", "typedef void (APIENTRYP PFNGLPROC) (GLint x);\n",
         "static void APIENTRY Init(GLint x)\n"},
        {"no blank between ) and ( drops the typedef", "GLAPI void APIENTRY glA (GLint);\n",
         "typedef void (APIENTRYP PFNGLAPROC)(GLint x);\n", "static void APIENTRY InitA\n"},
        {"no blank before the first ( drops the typedef", "GLAPI void APIENTRY glA (GLint);\n",
         "typedef void(APIENTRYP PFNGLAPROC) (GLint x);\n", "static void APIENTRY InitA\n"},
        {"a ') ' inside the parameter list", "GLAPI void APIENTRY glA (GLint);\n",
         "typedef void (APIENTRYP PFNGLAPROC) (GLint (x) y);\n", "static void APIENTRY InitAy)\n"},
        {"a typedef over two lines", "GLAPI void APIENTRY glA (GLint, GLint);\n",
         "typedef void (APIENTRYP PFNGLAPROC) (GLint x,\n  GLint y);\n", "InitA(GLint x,\n  GLint y)\n{"},
        {"a NUL byte is an ordinary character", "GLAPI void APIENTRY glA (GLint);\n",
         std::string("typedef void (APIENTRYP PFNGLAPROC) (GLint\0x);\n", 48), std::string("InitA(GLint\0x)\n", 15)},
        {"bytes above 0x7F pass unchanged", "GLAPI void APIENTRY gl\xC3\xA9 (GLint);\n",
         "typedef void (APIENTRYP PFNGL\xC3\xA9PROC) (GLint \xFFx);\n",
         "PFNGL\xC3\xA9PROC)_GetProcAddress(\"gl\xC3\xA9\");\n\tassert(proc != NULL);\n\tgl\xC3\xA9 = proc;\n\tgl\xC3\xA9(x);"},
    };
    for (const StubCase& c : cases) {
        // Prototypes and typedefs are passed separately so that a case can leave out or spoil
        // either; the closing bare #endif is what gets the stubs written.
        ProgramRun run = quorvigen(startOf("GL_A") + kPrototypes + c.prototypes + kPrototypesEnd + c.typedefs + "#endif\n");
        EXPECT_EQ(run.status, 0) << c.what;
        // A case holds only the fragment that matters, searched for anywhere in the definitions;
        // the whole text is printed on failure.
        EXPECT_NE(sourceOf(run).find(c.expectedInSource), std::string::npos) << c.what << "\n" << sourceOf(run);
    }
}

// A block in the generated layout of today's headers: the typedefs first, a
// prototype section closed by a bare #endif, the block closed by a commented one.
std::string generatedBlock(const std::string& name, const std::string& suffix)
{
    std::string upper;
    for (char c : suffix)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The typedef stands before the prototype section, where the scanner is not looking for one,
    // and the block's last #endif has a comment, so it does not close the typedef section that the
    // bare one has just opened.
    return startOf(name) + "typedef void (APIENTRYP PFNGL" + upper + "PROC) (GLint x);\n" + kPrototypes +
           "GLAPI void APIENTRY gl" + suffix + " (GLint x);\n#endif\n#endif /* " + name + " */\n\n";
}

// The tail of such a header. Its first bare #endif, meant for __cplusplus, is the one that closes
// the section left open by the last block.
const std::string kGeneratedEnd = "#ifdef __cplusplus\n}\n#endif\n\n#endif\n";

// Each case pairs an input holding a mistake with a quiet input that must give the same files, and
// states the full warning. A name that is repeated in the list is warned about once.
TEST(Quorvigen, MistakesAreWarnedAndChangeNoByte)
{
    const std::string lead = "quorvigen: warning: ";
    const std::string unfound = lead + "extspec.txt: no block of the header is named ";
    // Shared ending of both layout warnings; it names the command that converts the header.
    const std::string layout = ": the header seems to be in the generated layout, which quorvigen cannot read; run it "
                               "through quorvi-classic first: quorvi-classic glext.h | quorvigen\n";
    // Trace for the whole list: glA's section is still open when GL_B starts, so GL_B's typedef is
    // the first one read there and goes to glA, and glB gets none. The quiet input of that case
    // spells out the same sequence.
    const std::string generated = generatedBlock("GL_A", "A") + generatedBlock("GL_B", "B") + kGeneratedEnd;
    // A blank on both sides of the star is the point: the first two words are read as the return
    // type and the third as the name. In "void APIENTRY glA" the third word is glA, here it is
    // "*".
    const std::string getStringi = "GLAPI const GLubyte * APIENTRY glGetStringi (GLenum name, GLuint index);\n";
    const std::string getStringiTypedef =
        "typedef const GLubyte * (APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);\n";
    const std::string typedefA = "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n";
    // Hints can add up within one pair of parentheses, the comma hint before the prefix hint, as
    // "A,B" shows.
    const WarningCase cases[] = {
        {"an unknown name, twice", {kTwoBlocks, "GL_A\nGL_C\nGL_C\n", ""}, {kTwoBlocks, "GL_A\n", ""},
         unfound + "GL_C\n"},
        {"a name without the prefix", {kTwoBlocks, "B GL_A", ""}, {kTwoBlocks, "GL_A", ""},
         unfound + "B (quorvigen reads GL_ blocks: give the name with its prefix)\n"},
        {"a name with the other program's prefix", {kTwoBlocks, "WGL_B\nGL_A\n", ""}, {kTwoBlocks, "GL_A\n", ""},
         unfound + "WGL_B (quorvigen reads GL_ blocks, WGL_ names are for saldringen)\n"},
        {"a byte-order mark", {kTwoBlocks, "\xEF\xBB\xBFGL_A\nGL_B\n", ""}, {kTwoBlocks, "GL_B\n", ""},
         unfound + "\\xEF\\xBB\\xBFGL_A (the file begins with a UTF-8 byte-order mark, read as part of the name: "
                   "save it without one)\n"},
        {"a comma-separated list", {kTwoBlocks, "GL_A, GL_B\n", ""}, {kTwoBlocks, "GL_B\n", ""},
         unfound + "GL_A, (names are separated by white space, not commas)\n"},
        {"two hints", {kTwoBlocks, "A,B GL_A", ""}, {kTwoBlocks, "GL_A", ""},
         unfound + "A,B (names are separated by white space, not commas; quorvigen reads GL_ blocks: give the name "
                   "with its prefix)\n"},
        // The loader of a generated header is what the actions make of it: the
        // quiet header gives the same actions in the classic layout.
        {"a block start in an open section", {generated, std::nullopt, ""},
         {startOf("GL_A") + startOf("GL_B") + kPrototypes + "GLAPI void APIENTRY glA (GLint);\n" +
          "GLAPI void APIENTRY glB (GLint);\n" + kPrototypesEnd + "typedef void (APIENTRYP PFNGLBPROC) (GLint x);\n" +
          "#endif\n", std::nullopt, ""},
         lead + "GL_B begins before GL_A is closed by a bare #endif" + layout},
        // An empty parameter list in the typedef is what no typedef gives.
        {"a prototype section that no typedef follows", {generated, "GL_B", ""},
         {startOf("GL_B") + kPrototypes + "GLAPI void APIENTRY glB (GLint);\n" + kPrototypesEnd +
          "typedef void (APIENTRYP PFNGLBPROC) ;\n#endif\n", "GL_B", ""},
         lead + "no typedef follows the prototype section of GL_B" + layout},
        {"a return type of three words", {startOf("GL_VERSION_3_0") + kPrototypes + getStringi +
          "GLAPI void APIENTRY glA (GLint);\n" + kPrototypesEnd + getStringiTypedef + typedefA + "#endif\n", std::nullopt, ""},
         {startOf("GL_VERSION_3_0") + kPrototypes + "GLAPI void APIENTRY glA (GLint);\n" + kPrototypesEnd + typedefA +
          "#endif\n", std::nullopt, ""},
         lead + "skipped entry point glGetStringi in GL_VERSION_3_0: read as return type \"const GLubyte\" and name "
                "\"*\", which is shorter than 2 characters; a header converted by quorvi-classic gives it\n"},
    };
    for (const WarningCase& c : cases)
        expectWarningAlone(QUORVIGEN, glProfile, c);
}

// Pairing by position starts afresh in each block. If the count ran on from GL_A, glB would look
// for a second typedef and its stub would have no parameter list.
TEST(Quorvigen, EveryBlockPairsItsOwnTypedefs)
{
    const std::string source = sourceOf(quorvigen(kTwoBlocks));
    EXPECT_NE(source.find("static void APIENTRY InitA(GLint x)\n"), std::string::npos) << source;
    EXPECT_NE(source.find("static void APIENTRY InitB(GLint x)\n"), std::string::npos) << source;
}

// A skipped entry point costs only itself: the run succeeds, and the block keeps its heading and
// its other entry points.
TEST(Quorvigen, ShortNameIsSkippedWithAWarning)
{
    const ProgramRun run = quorvigen(startOf("GL_VERSION_3_0") + kPrototypes +
                                     "GLAPI const GLubyte * APIENTRY glGetStringi (GLenum name, GLuint index);\n"
                                     "GLAPI void APIENTRY glA (GLint);\n" + kPrototypesEnd +
                                     "typedef const GLubyte * (APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);\n"
                                     "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n#endif\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "quorvigen: warning: skipped entry point glGetStringi in GL_VERSION_3_0: read as return "
                          "type \"const GLubyte\" and name \"*\", which is shorter than 2 characters; a header "
                          "converted by quorvi-classic gives it\n");
    EXPECT_EQ(declarations(run), comment("GL_VERSION_3_0") + entry("A"));
    // The skipped prototype must use up its typedef too. Otherwise glA would take the first one
    // and its stub would read "InitA(GLenum name, GLuint index)".
    EXPECT_NE(sourceOf(run).find("InitA(GLint x)"), std::string::npos) << "the typedefs stay paired by position";

    // Only blanks separate words here: the tab stays inside the first word, and the message shows
    // it as \x09. The backslash is escaped as \x5C, so it cannot be mistaken for the start of an
    // escape.
    const ProgramRun odd = quorvigen(startOf("GL_A") + kPrototypes + "GLAPI a\t\x7F\x80\xFF\\ b * APIENTRY glA (GLint);\n" +
                                     kPrototypesEnd + "typedef void (APIENTRYP PFNGLAPROC) (GLint x);\n#endif\n");
    EXPECT_EQ(odd.errors, "quorvigen: warning: skipped entry point glA in GL_A: read as return type "
                          "\"a\\x09\\x7F\\x80\\xFF\\x5C b\" and name \"*\", which is shorter than 2 characters; a "
                          "header converted by quorvi-classic gives it\n")
        << "control, DEL, high bytes and the backslash are escaped";
}

// Even "--help" and "-o out.h" neither stop the run nor redirect its output; they cause one
// warning, and both files equal those of a run without arguments.
TEST(Quorvigen, ArgumentsChangeNothing)
{
    const ProgramRun plain = quorvigen(kTwoBlocks, "GL_B");
    const ProgramRun withArguments =
        runProgram(QUORVIGEN, {kTwoBlocks, std::string("GL_B"), "--help -o out.h x.h"}, glProfile);
    EXPECT_EQ(withArguments.status, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix; the rest of
    // the line is left open.
    EXPECT_EQ(withArguments.errors.rfind("quorvigen: warning: arguments are ignored: ", 0), 0u)
        << withArguments.errors;
    EXPECT_EQ(plain.errors, "");
    EXPECT_EQ(withArguments.header, plain.header);
    EXPECT_EQ(withArguments.source, plain.source);
}

}  // namespace

namespace {

TEST(Quorvigen, ReadErrorOnStandardInputIsFatalAndTouchesNothing)
{
    // A fresh directory holds no quorvi.c, which the last check relies on.
    const std::string dir = makeScratchDirectory();
    // An existing header shows that output files are not opened, and so not emptied, before the
    // input has been read.
    writeFile(dir + "/quorvi.h", "earlier header");
    // Standard input is the directory itself: the shell can open it for reading, but read() on it
    // fails, which gives a true read error rather than an empty input.
    const std::string command = "cd '" + dir + "' && " + programCommand(QUORVIGEN) + " < . 2> stderr";
    const int raw = std::system(command.c_str());
    // system() returns a wait status; the exit code may be taken from it only if the process ended
    // normally, hence ASSERT and not EXPECT.
    ASSERT_TRUE(WIFEXITED(raw));
    // Status 2 and the message checked next are those of flex's default fatal-error handler.
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(writtenText(readFile(dir + "/stderr"), "stderr"), "input in flex scanner failed\n");
    EXPECT_EQ(readFile(dir + "/quorvi.h"), "earlier header");
    EXPECT_FALSE(std::ifstream(dir + "/quorvi.c").good());
}

}  // namespace
