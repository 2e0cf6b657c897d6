// The proof's own reader and checks, on small fixtures: a correct loader passes,
// and each kind of fault in a stub is reported on one line that names it.
#include <gtest/gtest.h>

#include <string>

#include "header_entry_points.h"
#include "loader_proof.h"
#include "loader_stubs.h"

namespace {

// Both sides are compared as spelled text, so the cases fix the canonical form: stars set off by
// blanks, GLvoid and VOID turned into void, and an array parameter turned into the pointer it
// decays to. "GLuint baseAndCount[2]" therefore comes back as "GLuint * baseAndCount", with the 2
// gone. An empty list and "void" give the same text.
TEST(HeaderEntryPoints, ReadsTypesAndParameterListsTheWayCDoes)
{
    struct Case {
        const char* text;
        const char* spelledAs;
    } const cases[] = {
        {"void", "void"},
        {"", "void"},
        {"GLenum target, const GLfloat *weights", "GLenum target, const GLfloat * weights"},
        {"GLenum, const GLfloat*", "GLenum, const GLfloat *"},
        {"GLuint baseAndCount[2]", "GLuint * baseAndCount"},
        {"const GLvoid* *pointers", "const void * * pointers"},
        {"HDC hDC, VOID *p", "HDC hDC, void * p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelled(parameterList(c.text)), c.spelledAs) << c.text;
    EXPECT_EQ(canonicalType("const GLubyte *"), canonicalType("const GLubyte*"));
    EXPECT_EQ(canonicalType("GLvoid*"), "void *");
}

// The first block has the typedef before the prototype and uses APIENTRYP. The second has the
// prototype first, with an unnamed parameter, and writes "APIENTRY *". The third has no condition
// around its prototypes, and one of them begins with extern.
TEST(HeaderEntryPoints, ReadsPrototypesAndTypedefsOfBothLayoutsAndTheirBlocks)
{
    const std::string header =
        "#ifndef GL_VERSION_3_0\n#define GL_VERSION_3_0 1\n"
        "typedef const GLubyte *(APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);\n"
        "#ifdef GL_GLEXT_PROTOTYPES\n"
        "GLAPI const GLubyte *APIENTRY glGetStringi (GLenum name, GLuint index);\n"
        "#endif\n#endif /* GL_VERSION_3_0 */\n"
        "#ifndef GL_EXT_x\n#define GL_EXT_x 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
        "GLAPI GLvoid* APIENTRY glMapX (GLenum);\n"
        "#endif /* GL_GLEXT_PROTOTYPES */\n"
        "typedef GLvoid* (APIENTRY * PFNGLMAPXPROC) (GLenum target);\n#endif\n"
        "#ifndef WGL_ARB_y\n#define WGL_ARB_y 1\n"
        "typedef const char *(WINAPI * PFNWGLGETYARBPROC) (HDC hdc);\n"
        "const char *WINAPI wglGetYARB (HDC hdc);\n"
        "extern VOID WINAPI wglDropYARB (HANDLE);\n#endif\n";
    const HeaderEntryPoints read = readHeaderEntryPoints(header);
    // The loop below indexes four prototypes, so a wrong count has to end the test here instead of
    // reading past the vector's end.
    ASSERT_EQ(read.prototypes.size(), 4u);
    struct Expected {
        const char* name;
        const char* block;
        const char* returnType;
    } const expected[] = {
        {"glGetStringi", "GL_VERSION_3_0", "const GLubyte *"},
        {"glMapX", "GL_EXT_x", "void *"},
        {"wglGetYARB", "WGL_ARB_y", "const char *"},
        {"wglDropYARB", "WGL_ARB_y", "void"},
    };
    // Prototypes are expected in the order of the text. The inner GL_GLEXT_PROTOTYPES condition
    // must not pass for a block: glGetStringi belongs to GL_VERSION_3_0 although the nearer #ifdef
    // encloses it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read.prototypes[i].name, expected[i].name);
        EXPECT_EQ(read.prototypes[i].block, expected[i].block) << expected[i].name;
        EXPECT_EQ(read.prototypes[i].signature.returnType, expected[i].returnType) << expected[i].name;
    }
    // Three typedefs stand against four prototypes, because wglDropYARB has none; the reader keeps
    // such a prototype all the same.
    ASSERT_EQ(read.typedefs.size(), 3u);
    EXPECT_EQ(spelled(read.typedefs.at("PFNGLGETSTRINGIPROC").parameters), "GLenum name, GLuint index");
    EXPECT_EQ(read.typedefs.at("PFNGLMAPXPROC").returnType, "void *");
    EXPECT_EQ(read.typedefs.at("PFNWGLGETYARBPROC").returnType, "const char *");
}

// GL ES writes GL_APICALL, GL_APIENTRY and GL_APIENTRYP, and its core
// prototypes stand under "#if GL_GLES_PROTOTYPES", whose default is set in a
// block of its own before the first version block.
const std::string kEsHeader =
    "#ifndef GL_GLES_PROTOTYPES\n#define GL_GLES_PROTOTYPES 1\n#endif\n"
    "#ifndef GL_ES_VERSION_3_0\n#define GL_ES_VERSION_3_0 1\n"
    "typedef void *(GL_APIENTRYP PFNGLMAPBUFFERRANGEPROC) (GLenum target, GLintptr offset, GLsizeiptr length);\n"
    "#if GL_GLES_PROTOTYPES\n"
    "GL_APICALL void *GL_APIENTRY glMapBufferRange (GLenum target, GLintptr offset, GLsizeiptr length);\n"
    "#endif\n#endif /* GL_ES_VERSION_3_0 */\n";

TEST(HeaderEntryPoints, ReadsTheGlEsWords)
{
    const HeaderEntryPoints read = readHeaderEntryPoints(kEsHeader);
    ASSERT_EQ(read.prototypes.size(), 1u);
    EXPECT_EQ(read.prototypes[0].name, "glMapBufferRange");
    // The prototype sits inside two conditions, and the block that sets the default is closed
    // before them, so neither use of GL_GLES_PROTOTYPES may be taken for the block's name.
    EXPECT_EQ(read.prototypes[0].block, "GL_ES_VERSION_3_0");
    EXPECT_EQ(read.prototypes[0].signature.returnType, "void *");
    ASSERT_EQ(read.typedefs.count("PFNGLMAPBUFFERRANGEPROC"), 1u);
    EXPECT_EQ(spelled(read.typedefs.at("PFNGLMAPBUFFERRANGEPROC").parameters),
              "GLenum target, GLintptr offset, GLsizeiptr length");
}

// The stub says GLvoid* where the header says void *, and the two must count as the same return
// type. GL_APIENTRY must likewise be taken as the calling convention and not as part of the type.
TEST(LoaderProof, AGlEsStubIsReadWithItsWords)
{
    const std::string header = "/* GL_ES_VERSION_3_0 */\nextern PFNGLMAPBUFFERRANGEPROC glMapBufferRange;\n";
    const std::string source =
        "/* GL_ES_VERSION_3_0 */\n"
        "static GLvoid* GL_APIENTRY InitMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length)\n"
        "{\n\tPFNGLMAPBUFFERRANGEPROC proc;\n"
        "\tproc = (PFNGLMAPBUFFERRANGEPROC)_GetProcAddress(\"glMapBufferRange\");\n"
        "\tassert(proc != NULL);\n\tglMapBufferRange = proc;\n"
        "\treturn glMapBufferRange(target, offset, length);\n}\n\n"
        "/* GL_ES_VERSION_3_0 */\nPFNGLMAPBUFFERRANGEPROC glMapBufferRange = InitMapBufferRange;\n";
    const HeaderEntryPoints original = readHeaderEntryPoints(kEsHeader);
    const auto differences = loaderDifferences(original, readLoader(header, source), {});
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);

    std::string dropped = source;
    // The 16 is the length of "offset, length);". That text occurs only in the forwarding call,
    // since the stub's parameter list has a type between the two names, so the signature stays
    // intact and just the call loses an argument.
    dropped.replace(dropped.find("offset, length);"), 16, "offset);");
    const auto faulty = loaderDifferences(original, readLoader(header, dropped), {});
    // The next check reads faulty[0], so an empty list must stop the test.
    ASSERT_FALSE(faulty.empty());
    EXPECT_EQ(faulty[0], "glMapBufferRange: forwarded arguments: expected (target, offset, length), actual "
                         "(target, offset)");
}

// Two entry points in today's layout and, by hand, the loader a correct
// pipeline makes of them.
const std::string kHeader =
    "#ifndef GL_ARB_map\n#define GL_ARB_map 1\n"
    "typedef void *(APIENTRYP PFNGLMAPRANGEPROC) (GLenum target, GLintptr offset, GLuint counts[2]);\n"
    "typedef void (APIENTRYP PFNGLUNMAPPROC) (GLenum target);\n"
    "#ifdef GL_GLEXT_PROTOTYPES\n"
    "GLAPI void *APIENTRY glMapRange (GLenum target, GLintptr offset, GLuint counts[2]);\n"
    "GLAPI void APIENTRY glUnmap (GLenum target);\n"
    "#endif\n#endif /* GL_ARB_map */\n";

const std::string kLoaderHeader =
    "/* GL_ARB_map */\nextern PFNGLMAPRANGEPROC glMapRange;\nextern PFNGLUNMAPPROC glUnmap;\n";

// The source spells two types differently from the header, GLvoid* for void * and GLuint *counts
// for counts[2], so it passes only if both are made canonical. A stub sets its pointer before it
// calls through it: the pointer starts out as the stub itself, and without the assignment the call
// would come back to the stub endlessly.
const std::string kLoaderSource =
    "/* GL_ARB_map */\n"
    "static GLvoid* APIENTRY InitMapRange(GLenum target, GLintptr offset, GLuint *counts)\n"
    "{\n\tPFNGLMAPRANGEPROC proc;\n\tproc = (PFNGLMAPRANGEPROC)_GetProcAddress(\"glMapRange\");\n"
    "\tassert(proc != NULL);\n\tglMapRange = proc;\n\treturn glMapRange(target, offset, counts);\n}\n\n"
    "static void APIENTRY InitUnmap(GLenum target)\n"
    "{\n\tPFNGLUNMAPPROC proc;\n\tproc = (PFNGLUNMAPPROC)_GetProcAddress(\"glUnmap\");\n"
    "\tassert(proc != NULL);\n\tglUnmap = proc;\n\tglUnmap(target);\n}\n\n"
    "/* GL_ARB_map */\n"
    "PFNGLMAPRANGEPROC glMapRange = InitMapRange;\nPFNGLUNMAPPROC glUnmap = InitUnmap;\n";

// Puts one fault into a copy of the loader and returns what the proof then reports. The source is
// searched first and the header only when the source lacks the text. Just the first occurrence
// changes, so from must be long enough to hit the intended place.
std::vector<std::string> differencesAfter(const std::string& from, const std::string& to)
{
    std::string source = kLoaderSource;
    std::string header = kLoaderHeader;
    std::string& text = source.find(from) != std::string::npos ? source : header;
    const std::size_t at = text.find(from);
    // ASSERT would need a function that returns void. EXPECT marks the test failed but runs on, so
    // the replacement has its own condition: replace() at npos would throw.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return loaderDifferences(readHeaderEntryPoints(kHeader), readLoader(header, source), {});
}

TEST(LoaderProof, ACorrectLoaderHasNoDifferences)
{
    const auto differences =
        loaderDifferences(readHeaderEntryPoints(kHeader), readLoader(kLoaderHeader, kLoaderSource), {});
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);
}

TEST(LoaderProof, EachFaultOfAStubIsReportedByName)
{
    // The reported text is searched for as part of a line, so it can be a whole message or just
    // its start, as with the dropped parameter. Stubs are counted by the name they look up: when
    // InitUnmap looks up glMapRange, that name has two stubs.
    struct Case {
        const char* fault;
        const char* from;
        const char* to;
        const char* reported;
    } const cases[] = {
        {"another entry point's parameters", "InitUnmap(GLenum target)", "InitUnmap(GLuint index)",
         "glUnmap: parameters: expected (GLenum target), actual (GLuint index)"},
        {"an array parameter forwarded as its size", "offset, counts);", "offset, 2);",
         "glMapRange: forwarded arguments: expected (target, offset, counts), actual (target, offset, 2)"},
        {"a parameter dropped", "offset, counts);", "offset);", "glMapRange: forwarded arguments"},
        {"a void * taken as returning nothing", "\treturn glMapRange(", "\tglMapRange(",
         "glMapRange: returns a value: expected yes, actual no"},
        {"a value returned from a void entry point", "\tglUnmap(target);", "\treturn glUnmap(target);",
         "glUnmap: returns a value: expected no, actual yes"},
        {"the wrong return type", "static GLvoid* APIENTRY InitMapRange", "static GLvoid APIENTRY InitMapRange",
         "glMapRange: return type: expected void *, actual void"},
        {"another entry point looked up", "_GetProcAddress(\"glUnmap\")", "_GetProcAddress(\"glMapRange\")",
         "glMapRange: stubs: expected 1, actual 2"},
        {"a stub in the wrong block", "/* GL_ARB_map */\nstatic", "/* GL_ARB_other */\nstatic",
         "glMapRange: block: expected GL_ARB_map, actual GL_ARB_other"},
        {"a missing declaration", "extern PFNGLUNMAPPROC glUnmap;\n", "", "glUnmap: declarations: expected 1, actual 0"},
        {"a definition starting at another stub", "glUnmap = InitUnmap;", "glUnmap = InitMapRange;",
         "glUnmap: definition"},
        {"a garbled stub line", "static void APIENTRY InitUnmap(GLenum target)", "static PFN*APIENTRYPROC *APIENTRY;",
         "a line the generator should not have written: static PFN*APIENTRYPROC *APIENTRY;"},
    };
    for (const Case& c : cases) {
        const auto differences = differencesAfter(c.from, c.to);
        // A fault may upset more than one check, so the expected text may stand in any line, and
        // further lines do not fail the case.
        bool found = false;
        for (const std::string& line : differences)
            found = found || line.find(c.reported) != std::string::npos;
        EXPECT_TRUE(found) << c.fault << ": no line \"" << c.reported << "\" in " << firstDifferences(differences);
    }
}

TEST(LoaderProof, AnEntryPointLeftOutCountsOnlyWhenItWasWarnedAbout)
{
    const std::string header = kLoaderHeader.substr(0, kLoaderHeader.find("extern PFNGLUNMAPPROC"));
    std::string source = kLoaderSource;
    // The end is sought together with the "PFN" of the next line because the same block comment
    // also opens the source. Finding that one would give position 0, and the unsigned subtraction
    // would wrap to a huge length and erase the definitions too.
    source.erase(source.find("static void APIENTRY InitUnmap"), source.find("/* GL_ARB_map */\nPFN") -
                                                                    source.find("static void APIENTRY InitUnmap"));
    source.erase(source.find("PFNGLUNMAPPROC glUnmap"));
    const LoaderText loader = readLoader(header, source);
    const auto unwarned = loaderDifferences(readHeaderEntryPoints(kHeader), loader, {});
    // Stub, declaration and definition are all gone, yet one line is expected: the missing stub
    // stands for the three.
    ASSERT_EQ(unwarned.size(), 1u) << firstDifferences(unwarned);
    EXPECT_EQ(unwarned[0], "glUnmap: stubs: expected 1, actual 0");
    const std::set<std::string> warned = entryPointsNamedIn(
        "quorvi-classic: warning: glUnmap left out: its typedef is missing\n");
    // Comparing whole sets also catches a word wrongly picked up, such as "left" or "typedef" from
    // the same warning.
    EXPECT_EQ(warned, std::set<std::string>{"glUnmap"});
    const auto differences = loaderDifferences(readHeaderEntryPoints(kHeader), loader, warned);
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);
}

}  // namespace
