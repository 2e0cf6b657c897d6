// saldringen end to end: the built program run on small WGL headers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "program_run.h"
#include "warning_cases.h"
#include "wgl_profile.h"

namespace {

// Runs the built generator on short WGL headers and compares what it writes, byte for byte or by
// fragment, with text worked out by hand. The headers are put together from string constants and
// small builders, and a table of cases feeds them to this helper, which passes a wanted list
// along; std::nullopt means no list, so every block is wanted. Cases about warnings go through
// expectWarningAlone instead, and the write failure is set up with a shell command of its own.
ProgramRun saldringen(std::string header, std::optional<std::string> wantedList = std::nullopt)
{
    return runProgram(SALDRINGEN, {std::move(header), std::move(wantedList), ""}, wglProfile);
}

// The classic layout: "extern" prototypes first, in a section whose #endif carries a comment, then
// the typedefs. The prototype leaves its parameters unnamed, so names such as hDC can only come
// from the typedef.
const std::string kFrameMarker =
    "#ifndef WGL_EXT_frame_marker\n#define WGL_EXT_frame_marker 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n"
    "extern BOOL WINAPI wglSetFrameMarkerEXT (HDC, int);\n#endif /* WGL_WGLEXT_PROTOTYPES */\n"
    "typedef BOOL (WINAPI * PFNWGLSETFRAMEMARKEREXTPROC) (HDC hDC, int iMarker);\n#endif\n";
// The pointer type is PFN, the entry point's name in upper case, then PROC. The leading blank line
// counts too, as declarations are compared exactly.
const std::string kFrameMarkerDeclarations =
    "\n/* WGL_EXT_frame_marker */\nextern PFNWGLSETFRAMEMARKEREXTPROC wglSetFrameMarkerEXT;\n";

// A WGL block with the given prototype and typedef lines.
std::string block(const std::string& prototypes, const std::string& typedefs)
{
    // Both arguments must end in a newline, or be empty, because a preprocessor line is appended
    // right behind each and has to start its own line. The warning cases quote the fixed name
    // WGL_EXT_x.
    return "#ifndef WGL_EXT_x\n#define WGL_EXT_x 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n" + prototypes +
           "#endif /* WGL_WGLEXT_PROTOTYPES */\n" + typedefs + "#endif\n";
}

TEST(Saldringen, BlocksAreWglBlocksOnly)
{
    struct Case {
        const char* what;
        std::string header;
        std::optional<std::string> wantedList;
        std::string declarations;
    };
    // A complete block in the classic layout, so its GL_ prefixes are what keeps it out.
    const std::string glBlock =
        "#ifndef GL_EXT_x\n#define GL_EXT_x 1\n#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void APIENTRY glX (GLint);\n"
        "#endif /* GL_GLEXT_PROTOTYPES */\ntypedef void (APIENTRYP PFNGLXPROC) (GLint x);\n#endif\n";
    // The last case gives the #ifndef and #define lines different names: the list asks for
    // WGL_EXT_a, and that name, not WGL_EXT_b, appears in the output comment.
    const Case cases[] = {
        {"a WGL block", kFrameMarker, std::nullopt, kFrameMarkerDeclarations},
        {"its full name selects it", kFrameMarker, "WGL_EXT_frame_marker", kFrameMarkerDeclarations},
        {"a name without WGL_ does not", kFrameMarker, "EXT_frame_marker GL_EXT_frame_marker", ""},
        {"a GL block is no block", glBlock, std::nullopt, ""},
        {"#ifndef WGL_ with #define GL_ is no block start",
         "#ifndef WGL_EXT_x\n#define GL_EXT_x 1\n#ifdef WGL_WGLEXT_PROTOTYPES\nextern VOID WINAPI wglX (HDC);\n#endif\n",
         "WGL_EXT_x", ""},
        {"the ifndef line's name is taken",
         "#ifndef WGL_EXT_a\n#define WGL_EXT_b 1\n#ifdef WGL_WGLEXT_PROTOTYPES\nextern VOID WINAPI wglX (HDC);\n#endif\n"
         "typedef VOID (WINAPI * PFNWGLXPROC) (HDC hDC);\n#endif\n",
         "WGL_EXT_a", "\n/* WGL_EXT_a */\nextern PFNWGLXPROC wglX;\n"},
    };
    for (const Case& c : cases) {
        ProgramRun run = saldringen(c.header, c.wantedList);
        // Selecting nothing is still a success: the cases that expect empty declarations also need
        // status 0.
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(declarationsOf(run, wglProfile), c.declarations) << c.what;
    }
}

// The word that starts at the first upper-case W is taken as the calling convention and the word
// after it as the name. In "HWND WINAPI wglGetFrameWindowEXT" the read stops inside HWND, so
// WINAPI becomes the name; dropping its first three characters gives InitAPI, while the lookup
// keeps the full "WINAPI". In the case across lines, no W comes before the second prototype's
// WINAPI, so "int", "foo;" and the next "extern BOOL" all land in the return type.
TEST(Saldringen, ReturnTextRunsToTheFirstUpperCaseW)
{
    struct Case {
        const char* what;
        std::string prototypes;
        std::string typedefs;
        std::string expectedInSource;
    };
    // Void is recognised by the exact text "VOID WINAPI": that wrapper calls without return, while
    // "void WINAPI" gets "return wglA(hDC);". A name of exactly three characters leaves nothing
    // after Init.
    const Case cases[] = {
        {"a return type of several words stays whole", "extern const char * WINAPI wglGetFrameMarkerNameEXT (int);\n",
         "typedef const char * (WINAPI * PFNWGLGETFRAMEMARKERNAMEEXTPROC) (int iMarker);\n",
         "static const char * WINAPI InitGetFrameMarkerNameEXT(int iMarker)\n"},
        {"a W inside the return type ends the read", "extern HWND WINAPI wglGetFrameWindowEXT (HDC);\n",
         "typedef HWND (WINAPI * PFNWGLGETFRAMEWINDOWEXTPROC) (HDC hDC);\n",
         "static HWND InitAPI(HDC hDC)\n{\n\tPFNWINAPIPROC proc;\n\tproc = (PFNWINAPIPROC)_GetProcAddress(\"WINAPI\");"},
        {"the read goes on across lines", "extern int\nfoo;\nextern BOOL WINAPI wglA (HDC);\n",
         "typedef BOOL (WINAPI * PFNWGLAPROC) (HDC hDC);\n",
         "static int\nfoo;\nextern BOOL WINAPI InitA(HDC hDC)\n"},
        {"a lower-case w does not end it", "extern wchar_t * WINAPI wglA (HDC);\n",
         "typedef wchar_t * (WINAPI * PFNWGLAPROC) (HDC hDC);\n", "static wchar_t * WINAPI InitA(HDC hDC)\n"},
        {"VOID WINAPI is void", "extern VOID WINAPI wglA (HDC);\n", "typedef VOID (WINAPI * PFNWGLAPROC) (HDC hDC);\n",
         "\twglA = proc;\n\twglA(hDC);\n}"},
        {"void WINAPI is not", "extern void WINAPI wglA (HDC);\n", "typedef void (WINAPI * PFNWGLAPROC) (HDC hDC);\n",
         "\treturn wglA(hDC);\n}"},
        {"void * WINAPI is not", "extern void * WINAPI wglA (HDC);\n",
         "typedef void * (WINAPI * PFNWGLAPROC) (HDC hDC);\n", "\treturn wglA(hDC);\n}"},
        {"(void) still forwards as ()", "extern BOOL WINAPI wglA (void);\n",
         "typedef BOOL (WINAPI * PFNWGLAPROC) (void);\n", "InitA(void)\n{"},
        {"a three-character tail", "extern BOOL WINAPI wglX (void);\n", "typedef BOOL (WINAPI * PFNWGLXPROC) (void);\n",
         "PFNWGLXPROC wglX = InitX;\n"},
        {"a name of exactly three characters", "extern BOOL WINAPI wgl (void);\n",
         "typedef BOOL (WINAPI * PFNWGLPROC) (void);\n", "static BOOL WINAPI Init(void)\n"},
    };
    for (const Case& c : cases) {
        ProgramRun run = saldringen(block(c.prototypes, c.typedefs));
        EXPECT_EQ(run.status, 0) << c.what;
        // Even the odd reads, such as WINAPI taken as a name, must pass without a warning.
        EXPECT_EQ(run.errors, "") << c.what;
        // A run that wrote no source gives an empty string here, so the search below fails with
        // the case's name.
        const std::string source = run.source.value_or("");
        EXPECT_NE(source.find(c.expectedInSource), std::string::npos) << c.what << "\n" << source;
    }
}

// A block in the generated layout of today's headers: the typedefs first, then
// prototypes without "extern" in a section closed by a bare #endif.
std::string generatedBlock(const std::string& name)
{
    // Each block declares the same wglX, so two of them differ only in their names. The section's
    // own #endif is bare; the block's name stands on the outer one.
    return "#ifndef " + name + "\n#define " + name + " 1\ntypedef BOOL (WINAPI * PFNWGLXPROC) (HDC hDC);\n"
           "#ifdef WGL_WGLEXT_PROTOTYPES\nBOOL WINAPI wglX (HDC hDC);\n#endif\n#endif /* " + name + " */\n\n";
}

// A block without prototypes adds just its comment to the output, which makes it both a harmless
// second block and the expected equivalent of a generated one.
std::string emptyBlock(const std::string& name)
{
    return "#ifndef " + name + "\n#define " + name + " 1\n#endif\n";
}

// Each case holds a mistaken input, an input without the mistake that should give the same output,
// and the exact warning text.
TEST(Saldringen, MistakesAreWarnedAndChangeNoByte)
{
    const std::string lead = "saldringen: warning: ";
    const std::string unfound = lead + "extspec.txt: no block of the header is named ";
    const std::string layout = ": the header seems to be in the generated layout, which saldringen cannot read; run it "
                               "through quorvi-classic first: quorvi-classic wglext.h | saldringen\n";
    // The closing lines follow WGL_B as in a whole header. With every block wanted, WGL_B starts
    // while WGL_A's section is still open; with only WGL_B wanted, no block start follows, so the
    // missing typedef is reported instead.
    const std::string generated = generatedBlock("WGL_A") + generatedBlock("WGL_B") + "#ifdef __cplusplus\n}\n#endif\n\n#endif\n";
    // Gives the skipped-entry cases a second, readable entry point, which shows that generation
    // goes on after a skip.
    const std::string typedefA = "typedef BOOL (WINAPI * PFNWGLAPROC) (HDC hDC);\n";
    // A repeated unknown name is reported once. The byte-order mark sticks to the first name, so
    // only WGL_B is selected; likewise "WGL_B,WGL_EXT_frame_marker" is a single unknown name and
    // the separate WGL_B still counts. In "VOID WINAPI * wglAllocateMemoryNV" the word after the
    // calling convention is "*", one character long, so the entry point is skipped.
    const WarningCase cases[] = {
        {"an unknown name, twice", {kFrameMarker, "WGL_EXT_frame_markers WGL_EXT_frame_marker WGL_EXT_frame_markers", ""},
         {kFrameMarker, "WGL_EXT_frame_marker", ""}, unfound + "WGL_EXT_frame_markers\n"},
        {"a name without the prefix", {kFrameMarker, "EXT_frame_marker\nWGL_EXT_frame_marker\n", ""},
         {kFrameMarker, "WGL_EXT_frame_marker\n", ""},
         unfound + "EXT_frame_marker (saldringen reads WGL_ blocks: give the name with its prefix)\n"},
        {"a name with the other program's prefix", {kFrameMarker, "GL_EXT_frame_marker\nWGL_EXT_frame_marker\n", ""},
         {kFrameMarker, "WGL_EXT_frame_marker\n", ""},
         unfound + "GL_EXT_frame_marker (saldringen reads WGL_ blocks, GL_ names are for quorvigen)\n"},
        {"a byte-order mark", {kFrameMarker + emptyBlock("WGL_B"), "\xEF\xBB\xBFWGL_EXT_frame_marker\r\nWGL_B\r\n", ""},
         {kFrameMarker + emptyBlock("WGL_B"), "WGL_B\r\n", ""},
         unfound + "\\xEF\\xBB\\xBFWGL_EXT_frame_marker (the file begins with a UTF-8 byte-order mark, read as part of "
                   "the name: save it without one)\n"},
        {"a comma-separated list", {kFrameMarker + emptyBlock("WGL_B"), "WGL_B,WGL_EXT_frame_marker WGL_B", ""},
         {kFrameMarker + emptyBlock("WGL_B"), "WGL_B", ""},
         unfound + "WGL_B,WGL_EXT_frame_marker (names are separated by white space, not commas)\n"},
        // Nothing of a generated WGL header is captured: each wanted block
        // gives its comment alone, as a block without prototypes does.
        {"a block start in an open section", {generated, std::nullopt, ""},
         {emptyBlock("WGL_A") + emptyBlock("WGL_B"), std::nullopt, ""},
         lead + "WGL_B begins before WGL_A is closed by a bare #endif" + layout},
        {"a prototype section that no typedef follows", {generated, "WGL_B", ""},
         {emptyBlock("WGL_A") + emptyBlock("WGL_B"), "WGL_B", ""},
         lead + "no typedef follows the prototype section of WGL_B" + layout},
        {"a name shorter than the prefix",
         {block("extern BOOL WINAPI wg (void);\nextern BOOL WINAPI wglA (HDC);\n",
                "typedef BOOL (WINAPI * PFNWGPROC) (void);\n" + typedefA), std::nullopt, ""},
         {block("extern BOOL WINAPI wglA (HDC);\n", typedefA), std::nullopt, ""},
         lead + "skipped entry point wg in WGL_EXT_x: name shorter than 3 characters\n"},
        {"a blank between the calling convention and a star",
         {block("extern VOID WINAPI * wglAllocateMemoryNV (GLsizei size);\nextern BOOL WINAPI wglA (HDC);\n",
                "typedef void * (WINAPI * PFNWGLALLOCATEMEMORYNVPROC) (GLsizei size);\n" + typedefA), std::nullopt, ""},
         {block("extern BOOL WINAPI wglA (HDC);\n", typedefA), std::nullopt, ""},
         lead + "skipped entry point wglAllocateMemoryNV in WGL_EXT_x: read as return type \"VOID WINAPI\" and name "
                "\"*\", which is shorter than 3 characters; a header converted by quorvi-classic gives it\n"},
    };
    for (const WarningCase& c : cases)
        expectWarningAlone(SALDRINGEN, wglProfile, c);
}

TEST(Saldringen, FileFailuresNameThisProgram)
{
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/stdin", kFrameMarker);
    // A directory of the output's name makes opening it for writing fail even for root, which
    // removing write permission would not.
    std::system(("mkdir '" + dir + "/saldrin.h'").c_str());
    // The program writes to relative names, so the cd keeps its output in the scratch directory
    // and lets it meet the blocking folder.
    const std::string command = "cd '" + dir + "' && " + programCommand(SALDRINGEN) + " < stdin 2> stderr";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, so the code has to be
    // extracted.
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(writtenText(readFile(dir + "/stderr"), "stderr"),
              std::string("saldringen: cannot write saldrin.h: ") + kFolderInTheWayReason + "\n");
    // The failed header does not hold back the source file: saldrin.c must still contain the
    // pointer's assignment to its Init function.
    EXPECT_NE(writtenText(readFile(dir + "/saldrin.c"), "saldrin.c").find("wglSetFrameMarkerEXT = InitSetFrameMarkerEXT;"), std::string::npos);
}

}  // namespace
