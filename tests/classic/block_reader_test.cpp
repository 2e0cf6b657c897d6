// Finding the blocks of a header in either layout.
#include <gtest/gtest.h>

#include "block_reader.h"

namespace {



// A block with the names of its declarations.
struct FoundBlock {
    std::string name;
    std::string prototypes;  // names, blank-separated
    std::string typedefs;
};

std::string namesOf(const RawBlock& block, const std::vector<Declaration>& declarations)
{
    std::string names;
    for (const Declaration& d : declarations)
        names += (names.empty() ? "" : " ") + std::string(spanText(block.arena, d.name));
    return names;
}

struct Found {
    const Dialect* dialect = nullptr;
    std::vector<FoundBlock> blocks;
};

Found blocksOf(const std::string& text)
{
    Found found;
    readBlocks(text, [&](const Dialect& dialect, const RawBlock& block) {
        found.dialect = &dialect;
        found.blocks.push_back({block.name, namesOf(block, block.prototypes), namesOf(block, block.typedefs)});
    });
    return found;
}

TEST(BlockReader, TodaysLayoutWithNestedConditionals)
{
    Found found = blocksOf(
        "#ifndef __gl_glext_h_\n#define __gl_glext_h_ 1\n"
        "#ifndef GL_ARB_shader_objects\n#define GL_ARB_shader_objects 1\n"
        "#ifdef __APPLE__\ntypedef void *GLhandleARB;\n#else\ntypedef unsigned int GLhandleARB;\n#endif\n"
        "typedef void (APIENTRYP PFNGLDELETEOBJECTARBPROC) (GLhandleARB obj);\n"
        "#if defined(X)\n#  ifdef Y\n#  endif\n#endif\n"
        "#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void APIENTRY glDeleteObjectARB (GLhandleARB obj);\n#endif\n"
        "#endif /* GL_ARB_shader_objects */\n"
        "GLAPI void APIENTRY glOutside (GLint x);\n"
        "#ifndef GL_ARB_sampler_objects\n#define GL_ARB_sampler_objects 1\n#endif /* GL_ARB_sampler_objects */\n"
        "#endif\n");
    ASSERT_EQ(found.blocks.size(), 2u);
    EXPECT_EQ(found.dialect, &kGlDialect);
    EXPECT_EQ(found.blocks[0].name, "GL_ARB_shader_objects");
    EXPECT_EQ(found.blocks[0].prototypes, "glDeleteObjectARB");
    EXPECT_EQ(found.blocks[0].typedefs, "PFNGLDELETEOBJECTARBPROC");
    EXPECT_EQ(found.blocks[1].name, "GL_ARB_sampler_objects");
    EXPECT_EQ(found.blocks[1].prototypes, "");
}

TEST(BlockReader, OnlyTheExactLinePairStartsABlock)
{
    const char* const notStarts[] = {
        "#ifndef GL_A \n#define GL_A 1\n",   // trailing blank
        "#ifndef GL_A\n#define GL_A  1\n",   // two blanks
        "#ifndef GL_A\n#define GL_A 2\n",    // another value
        "#ifndef GL_A\n#define GL_A 1 \n",   // text after the 1
        " #ifndef GL_A\n#define GL_A 1\n",   // indented
        "#ifndef GL_A\n\n#define GL_A 1\n",  // not the next line
        "#ifndef GL_A\n#define WGL_A 1\n",   // prefixes differ
    };
    for (const char* text : notStarts)
        EXPECT_TRUE(blocksOf(std::string(text) + "#endif\n").blocks.empty()) << text;
    Found differing = blocksOf("#ifndef GL_A\n#define GL_B 1\n#endif\n");
    ASSERT_EQ(differing.blocks.size(), 1u);
    EXPECT_EQ(differing.blocks[0].name, "GL_A");  // the name of the #ifndef line, as the generators take it
    Found bare = blocksOf("#ifndef GL_\n#define GL_ 1\n#endif\n");
    ASSERT_EQ(bare.blocks.size(), 1u);
    EXPECT_EQ(bare.blocks[0].name, "GL_");
}

TEST(BlockReader, TheFirstBlockTellsGlFromWgl)
{
    Found wgl = blocksOf(
        "#ifndef WGL_ARB_pbuffer\n#define WGL_ARB_pbuffer 1\n"
        "DECLARE_HANDLE(HPBUFFERARB);\n"
        "typedef HPBUFFERARB (WINAPI * PFNWGLCREATEPBUFFERARBPROC) (HDC hDC, int iPixelFormat);\n"
        "#ifdef WGL_WGLEXT_PROTOTYPES\nHPBUFFERARB WINAPI wglCreatePbufferARB (HDC hDC, int iPixelFormat);\n#endif\n"
        "#endif\n"
        "#ifndef GL_A\n#define GL_A 1\n#endif\n");
    EXPECT_EQ(wgl.dialect, &kWglDialect);
    ASSERT_EQ(wgl.blocks.size(), 1u);
    EXPECT_EQ(wgl.blocks[0].prototypes, "wglCreatePbufferARB");
    EXPECT_EQ(wgl.blocks[0].typedefs, "PFNWGLCREATEPBUFFERARBPROC");
}

TEST(BlockReader, StatementsSpanLinesAndLoseTheirComments)
{
    Found found = blocksOf(
        "#ifndef GL_A\n#define GL_A 1\n"
        "/* GLAPI void APIENTRY glInComment (GLint x); */\n"
        "GLAPI void APIENTRY glSpread (GLint x,\n    GLint y); GLAPI void APIENTRY /* note */ glSecond (void);\n"
        "GLAPI void APIENTRY glCut (GLint x,\n#ifdef Z\n GLint y);\n#endif\n"
        "// GLAPI void APIENTRY glLineComment (void);\n"
        "#endif\n");
    ASSERT_EQ(found.blocks.size(), 1u);
    EXPECT_EQ(found.blocks[0].prototypes, "glSpread glSecond");
}

TEST(BlockReader, TheEndOfTheTextClosesAnOpenBlock)
{
    Found found = blocksOf("#ifndef GL_A\n#define GL_A 1\n#ifdef X\nGLAPI void APIENTRY glA (GLint x)");
    ASSERT_EQ(found.blocks.size(), 1u);
    EXPECT_EQ(found.blocks[0].prototypes, "");  // no ";" came
    EXPECT_EQ(blocksOf("#ifndef GL_A\n#define GL_A 1").blocks.size(), 1u);
    EXPECT_TRUE(blocksOf("#ifndef GL_A\n").blocks.empty());
}

}  // namespace
