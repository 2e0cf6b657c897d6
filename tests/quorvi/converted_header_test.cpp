#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "conversion.h"
#include "converted_header.h"
#include "program_run.h"

// Stands outside the unnamed namespace so that the comparison of two block lists, made inside the
// standard library, finds it by argument-dependent lookup.
static bool operator==(const HeaderBlock& a, const HeaderBlock& b)
{
    return a.name == b.name && a.entryPoints == b.entryPoints;
}

namespace {

// quorvi-classic --list's blocks of text: "NAME COUNT" lines.
std::vector<HeaderBlock> listedBlocks(const std::string& text)
{
    std::vector<HeaderBlock> blocks;
    for (const std::string& line : linesOf(convertedText(text, NameSet(), OutputKind::List))) {
        const std::size_t blank = line.rfind(' ');
        blocks.push_back({line.substr(0, blank), std::stoul(line.substr(blank + 1))});
    }
    return blocks;
}

// The blocks read back from the classic text are the blocks that
// quorvi-classic --list counts, on every header at hand: quorvi list prints
// them.
TEST(ConvertedHeader, BlocksOfTheClassicTextAreThoseOfTheListing)
{
    const std::string shared = SHARED_HEADERS;
    for (const std::string& path :
         {shared + "/glext-v34.h", shared + "/glext-modern.h", shared + "/wglext-v17.h", shared + "/wglext-modern.h",
          std::string("/usr/include/GL/glext.h"), std::string("/usr/include/GL/glcorearb.h")}) {
        if (!std::filesystem::is_regular_file(path))
            continue;
        const std::string text = readFile(path);
        ConvertedHeader converted = convertForGeneration(text, NameSet());
        const std::vector<HeaderBlock> listed = listedBlocks(text);
        EXPECT_FALSE(listed.empty()) << path;
        EXPECT_TRUE(converted.blocks == listed) << path;
    }
    // A block without entry points and one whose prototype spans lines.
    const std::string small = "#ifndef GL_A\n#define GL_A 1\n#endif\n"
                              "#ifndef GL_B\n#define GL_B 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
                              "GLAPI void APIENTRY glB (int a,\n  int b);\nGLAPI int APIENTRY glC (void);\n#endif\n"
                              "typedef void (APIENTRYP PFNGLBPROC) (int a, int b);\n"
                              "typedef int (APIENTRYP PFNGLCPROC) (void);\n#endif\n";
    ConvertedHeader converted = convertForGeneration(small, NameSet());
    EXPECT_TRUE(converted.blocks == listedBlocks(small));
    EXPECT_EQ(converted.blocks.size(), 2u);
}

// Several headers are one: a GL ES header then one whose prototypes tell
// nothing is GL ES, each block counted once, each warning named by its header.
TEST(ConvertedHeader, SeveralHeadersAreReadInOrderAsOne)
{
    const std::string es = "#ifndef GL_ES_VERSION_2_0\n#define GL_ES_VERSION_2_0 1\n#if GL_GLES_PROTOTYPES\n"
                           "GL_APICALL void GL_APIENTRY glClear (GLbitfield mask);\n#endif\n"
                           "typedef void (GL_APIENTRYP PFNGLCLEARPROC) (GLbitfield mask);\n#endif\n";
    const std::string enumsOnly = "#ifndef GL_ES_VERSION_2_0\n#define GL_ES_VERSION_2_0 1\n#endif\n"
                                  "#ifndef GL_OES_depth24\n#define GL_OES_depth24 1\n#endif\n";
    ConvertedHeader header = convertForGeneration({{"core.h", es}, {"ext.h", enumsOnly}}, NameSet());
    EXPECT_EQ(header.dialect, &kEsDialect);
    EXPECT_TRUE(header.blocks == (std::vector<HeaderBlock>{{"GL_ES_VERSION_2_0", 1}, {"GL_OES_depth24", 0}}));
    EXPECT_EQ(header.warnings,
              std::vector<std::string>{"ext.h: GL_ES_VERSION_2_0 left out: an earlier header has this block"});
}

}  // namespace
