// Finding the blocks of a header in either layout.
#include <gtest/gtest.h>

#include "block_reader.h"

namespace {

// A block with the names of its declarations.
struct FoundBlock {
    std::string name;
    std::string prototypes;  // names, blank-separated
    std::string typedefs;
    std::string problems;  // the declarations' problems, "; "-separated
};

std::string namesOf(const RawBlock& block, const std::vector<Declaration>& declarations)
{
    std::string names;
    // The names are spans into the block's arena, so they are copied into a string of their own
    // here.
    for (const Declaration& d : declarations)
        names += (names.empty() ? "" : " ") + std::string(spanText(block.arena, d.name));
    return names;
}

std::string problemsOf(const RawBlock& block)
{
    std::string problems;
    // Problems of prototypes come before those of typedefs, whatever their order in the header.
    for (const auto* declarations : {&block.prototypes, &block.typedefs})
        for (const Declaration& d : *declarations)
            if (d.problem.size != 0)
                problems += (problems.empty() ? "" : "; ") + std::string(spanText(block.arena, d.problem));
    return problems;
}

struct Found {
    // Stays null when the text has no block, since it is set from the callback for a block.
    const Dialect* dialect = nullptr;
    std::vector<FoundBlock> blocks;
    std::vector<std::string> warnings;

    std::string names() const
    {
        std::string names;
        for (const FoundBlock& block : blocks)
            names += (names.empty() ? "" : " ") + block.name;
        return names;
    }
};

Found blocksOf(const std::string& text)
{
    Found found;
    // The callback copies names and problems into strings, so the results do not depend on the
    // arena of a RawBlock later. The address of the dialect is kept because the tests compare it
    // with &kGlDialect and its siblings; with several blocks the last one's remains.
    readBlocks(text, found.warnings, [&](const Dialect& dialect, const RawBlock& block) {
        found.dialect = &dialect;
        found.blocks.push_back(
            {block.name, namesOf(block, block.prototypes), namesOf(block, block.typedefs), problemsOf(block)});
    });
    return found;
}

TEST(BlockReader, TodaysLayoutWithNestedConditionals)
{
    // The outer guard has no GL_ prefix and must not become a block. Inside the first block the
    // nested conditionals have to be counted, or an inner #endif would close it before the typedef
    // and the prototype. glOutside stands between the two blocks and must land in neither.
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
    // An ASSERT, because the lines below index the blocks and must not run when there are fewer.
    ASSERT_EQ(found.blocks.size(), 2u);
    EXPECT_EQ(found.dialect, &kGlDialect);
    EXPECT_EQ(found.blocks[0].name, "GL_ARB_shader_objects");
    EXPECT_EQ(found.blocks[0].prototypes, "glDeleteObjectARB");
    // The two typedefs of GLhandleARB are not in the list; the function pointer type alone is.
    EXPECT_EQ(found.blocks[0].typedefs, "PFNGLDELETEOBJECTARBPROC");
    // A block without declarations is reported all the same.
    EXPECT_EQ(found.blocks[1].name, "GL_ARB_sampler_objects");
    EXPECT_EQ(found.blocks[1].prototypes, "");
}

TEST(BlockReader, TheLinePairStartsABlockAsACompilerReadsIt)
{
    // To a preprocessor these are all the same pair: a comment counts as a blank, a backslash
    // before the line's end joins two lines, and %: is another spelling of #. In the last text a
    // comment runs over a line break in the middle of the directive, which still goes on after it.
    // The loop adds the closing #endif.
    const char* const starts[] = {
        "#ifndef GL_A \n#define GL_A 1\n",               // trailing blank
        "#ifndef GL_A\n#define GL_A 1\t\n",              // trailing tab
        "#ifndef GL_A /* note */\n#define GL_A 1\n",     // comment
        "#ifndef GL_A // note\n#define GL_A 1 /* x */\n", // comments of both kinds
        "  #ifndef GL_A\n#  define GL_A 1\n",            // indented, spaced
        "#ifndef\tGL_A\n#define GL_A  1\n",              // tab, two blanks
        "#ifndef GL_A\n\n/* note */\n#define GL_A 1\n", // blank lines between
        "#ifndef GL_\\\nA\n#define GL_A 1\n",          // a backslash joins lines
        "%:ifndef GL_A\n%:define GL_A 1\n",              // the digraph
        "/* a */ #ifndef /* b\n c */ GL_A\n#define GL_A 1\n",
    };
    for (const char* text : starts) {
        Found found = blocksOf(std::string(text) + "#endif\n");
        EXPECT_EQ(found.names(), "GL_A") << text;
        EXPECT_TRUE(found.warnings.empty()) << text;
    }
    // Each text spoils the pair in one place. In the last two the #ifndef is no directive at all,
    // so the #endif added by the loop has nothing to close, and the reader has to bear that too.
    // Warnings are not checked for these.
    const char* const notStarts[] = {
        "#ifndef GL_A\n#define GL_A 2\n",         // another value
        "#ifndef GL_A\n#define GL_A 1 2\n",       // text after the 1
        "#ifndef GL_A\n#define GL_A\n",           // no value
        "#ifndef GL_A\n#define GL_A(x) 1\n",      // a function-like macro
        "#ifndef GL_A x\n#define GL_A 1\n",       // text after the name
        "#ifndef GL_A\nint x;\n#define GL_A 1\n", // code between
        "#ifndef GL_A\n#define WGL_A 1\n",        // prefixes differ
        "/*\n#ifndef GL_A\n#define GL_A 1\n*/\n",  // in a comment
        "\"#ifndef GL_A\n#define GL_A 1\n",      // not at the line's start
    };
    for (const char* text : notStarts)
        EXPECT_EQ(blocksOf(std::string(text) + "#endif\n").names(), "") << text;
    EXPECT_EQ(blocksOf("#ifndef GL_A\n#define GL_B 1\n#endif\n").names(),
              "GL_A");  // the name of the #ifndef line, as the generators take it
    // The prefix with nothing after it still serves as a block name.
    EXPECT_EQ(blocksOf("#ifndef GL_\n#define GL_ 1\n#endif\n").names(), "GL_");
}

// Text in comments is not code: their conditionals count for nothing.
TEST(BlockReader, CommentsHideConditionalsAndDeclarations)
{
    Found found = blocksOf(
        "#ifndef GL_A\n#define GL_A 1\n"
        "/* the old form:\n#ifdef GL_OLD\nGLAPI void APIENTRY glOld (void);\n */\n"
        "GLAPI void APIENTRY glA (void); // #ifdef X\n"
        "#endif\n"
        "#ifndef GL_B\n#define GL_B 1\n#endif /* GL_B\n#endif */\n"
        "#ifndef GL_C\n#define GL_C 1\nGLAPI const char *APIENTRY glC (const char *s = \"/*\");\n#endif\n");
    EXPECT_EQ(found.names(), "GL_A GL_B GL_C");
    ASSERT_EQ(found.blocks.size(), 3u);
    EXPECT_EQ(found.blocks[0].prototypes, "glA");
    EXPECT_EQ(found.blocks[2].prototypes, "glC");
    EXPECT_TRUE(found.warnings.empty());
}

// Whatever holds an entry point that no block can take gives a warning.
TEST(BlockReader, WhatCannotBeReadAsABlockIsWarnedAbout)
{
    struct Case {
        const char* text;
        const char* blocks;
        const char* warning;
    };
    const Case cases[] = {
        {"GLAPI void APIENTRY glOut (void);\n#ifndef GL_A\n#define GL_A 1\n#endif\n", "GL_A",
         "glOut left out: it stands outside every block"},
        {"#ifndef GL_A\n#define GL_A 2\nGLAPI void APIENTRY glA (void);\n#endif\n", "",
         "glA left out: it stands outside every block"},
        {"#ifndef WGL_A\n#define WGL_A 1\n#endif\nBOOL WINAPI wglOut (HDC dc);\n", "WGL_A",
         "wglOut left out: it stands outside every block"},
        {"GLAPI void APIENTRY glOut (GLint x,\n#ifdef X\n", "", "glOut left out: it stands outside every block"},
        {"#ifndef GL_A\n#define GL_A 1\n#endif\n#ifndef WGL_B\n#define WGL_B 1\n#endif\n", "GL_A",
         "WGL_B left out: a WGL block in a header whose first block is GL"},
        {"#ifndef GL_A\n#define GL_A 1\n#ifndef GL_B\n#define GL_B 1\n#endif\n#endif\n", "GL_A",
         "GL_A: GL_B left out: a block inside a block, whose entry points it takes"},
        {"#ifndef GL_A\n#define GL_A 1\n#endif\n/* open\n#ifndef GL_B\n#define GL_B 1\n#endif\n", "GL_A",
         "line 4: a comment opens here and never closes, so the text after it is not read"},
    };
    for (const Case& c : cases) {
        Found found = blocksOf(c.text);
        EXPECT_EQ(found.names(), c.blocks) << c.text;
        // Compares with a list of exactly one warning, so a second one fails the case too.
        EXPECT_EQ(found.warnings, std::vector<std::string>{c.warning}) << c.text;
    }
    // What is neither an entry point nor a block passes without a word.
    EXPECT_TRUE(blocksOf("#ifndef __glext_h_\n#define __glext_h_ 1\ntypedef int GLint;\nint f (void);\n"
                         "WINGDIAPI void APIENTRY noPrefix (void);\n#endif\n")
                    .warnings.empty());
}

TEST(BlockReader, TheFirstBlockTellsGlFromWgl)
{
    // The GL block after the WGL one is left out, which the size of 1 below shows. HPBUFFERARB
    // stands in DECLARE_HANDLE and as a return type, and must be taken for the name of neither
    // declaration.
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

// GL and GL ES share the GL_ prefix: the first prototype that reads right
// tells them apart, and the rest of the header is read in that dialect.
TEST(BlockReader, TheFirstGoodPrototypeTellsGlFromGlEs)
{
    struct Case {
        const char* text;
        const Dialect* dialect;
        const char* names;
        const char* problems;  // of the last block
    };
    const std::string es = "GL_APICALL void GL_APIENTRY glEs (GLint x);\n";
    const std::string gl = "GLAPI void APIENTRY glGl (GLint x);\n";
    // Lacks GL_APIENTRY and so does not read right; it must not settle the dialect. In the second
    // text the choice falls to the prototype in GL_B.
    const std::string noConvention = "GL_APICALL void glBare (GLint x);\n";
    // Has the form of a block's line pair, with the GL_ prefix and the value 1, yet it is a switch
    // for prototypes. The first case expects neither a block nor a warning from it.
    const std::string switchPair = "#ifndef GL_GLES_PROTOTYPES\n#define GL_GLES_PROTOTYPES 1\n#endif\n";
    auto block = [](const std::string& name, const std::string& body) {
        return "#ifndef " + name + "\n#define " + name + " 1\n#if GL_GLES_PROTOTYPES\n" + body + "#endif\n#endif\n";
    };
    // What counts is the order of the prototypes, not of the blocks: in the first text es precedes
    // gl within one block, so gl is the one with a problem. In the last text the empty GL_A
    // decides nothing, and gl precedes es in GL_B.
    const std::string texts[] = {
        switchPair + block("GL_ES_VERSION_2_0", es + gl),
        block("GL_A", noConvention) + block("GL_B", es),
        block("GL_A", gl) + block("GL_B", es),
        block("GL_A", "") + block("GL_B", gl + es),
    };
    // The pointers lead into texts, which must therefore outlive the cases and stay unchanged.
    const Case cases[] = {
        {texts[0].c_str(), &kEsDialect, "GL_ES_VERSION_2_0", "no GL_APIENTRY before the name"},
        {texts[1].c_str(), &kEsDialect, "GL_A GL_B", ""},
        {texts[2].c_str(), &kGlDialect, "GL_A GL_B", "no APIENTRY before the name"},
        {texts[3].c_str(), &kGlDialect, "GL_A GL_B", "no APIENTRY before the name"},
    };
    for (const Case& c : cases) {
        Found found = blocksOf(c.text);
        EXPECT_EQ(found.dialect, c.dialect) << c.text;
        EXPECT_EQ(found.names(), c.names) << c.text;
        ASSERT_FALSE(found.blocks.empty());
        // Looks at the last block alone, so the problem of glBare in GL_A of the second text does
        // not show here.
        EXPECT_EQ(found.blocks.back().problems, c.problems) << c.text;
        EXPECT_EQ(found.warnings, std::vector<std::string>()) << c.text;
    }
}

TEST(BlockReader, StatementsSpanLinesAndLoseTheirComments)
{
    // The second line of glSpread also begins glSecond, so statements end at the semicolon and not
    // at the line. The backslash in glJoi joins the two halves before the name is read. The line
    // comment ends in a backslash as well, which draws the next line into the comment, and
    // glContinuedComment is not code.
    Found found = blocksOf(
        "#ifndef GL_A\n#define GL_A 1\n"
        "/* GLAPI void APIENTRY glInComment (GLint x); */\n"
        "GLAPI void APIENTRY glSpread (GLint x,\n    GLint y); GLAPI void APIENTRY /* note */ glSecond (void);\n"
        "GLAPI void APIENTRY glJoi\\\nned (void);\n"
        "// GLAPI void APIENTRY glLineComment (void); \\\n GLAPI void APIENTRY glContinuedComment (void);\n"
        "#endif\n");
    ASSERT_EQ(found.blocks.size(), 1u);
    EXPECT_EQ(found.blocks[0].prototypes, "glSpread glSecond glJoined");
    EXPECT_EQ(found.blocks[0].problems, "");
}

// A declaration that a preprocessor line or the end of the text cuts goes
// to the block with its problem, so that it is warned about.
TEST(BlockReader, ACutDeclarationKeepsItsNameAndWhy)
{
    struct Case {
        const char* text;
        const char* prototypes;
        const char* typedefs;
        const char* problems;
    };
    // In the first text the rest after the cut, "GLint y);", must not add a name. In the third the
    // cut falls before the name: what follows the #ifdef is read as a statement of its own, which
    // has a name but no APIENTRY, and that is the problem reported.
    const Case cases[] = {
        {"GLAPI void APIENTRY glCut (GLint x,\n#ifdef Z\n GLint y);\n#endif\n", "glCut", "",
         "a preprocessor line cuts its declaration"},
        {"typedef void (APIENTRYP PFNGLCUTPROC) (GLint x,\n#ifdef Z\n", "", "PFNGLCUTPROC",
         "a preprocessor line cuts its declaration"},
        {"GLAPI void APIENTRY\n#ifdef Z\nglCut (GLint x);\n#endif\n", "glCut", "", "no APIENTRY before the name"},
        {"#ifdef X\nGLAPI void APIENTRY glEnd (GLint x)", "glEnd", "", "the text ends inside its declaration"},
    };
    for (const Case& c : cases) {
        // None of the texts closes GL_A, so the block is handed over when the text ends.
        Found found = blocksOf(std::string("#ifndef GL_A\n#define GL_A 1\n") + c.text);
        ASSERT_EQ(found.blocks.size(), 1u) << c.text;
        EXPECT_EQ(found.blocks[0].prototypes, c.prototypes) << c.text;
        EXPECT_EQ(found.blocks[0].typedefs, c.typedefs) << c.text;
        EXPECT_EQ(found.blocks[0].problems, c.problems) << c.text;
    }
}

TEST(BlockReader, TheEndOfTheTextClosesAnOpenBlock)
{
    // The first text stops without a newline after the #define, and the second has an inner #ifdef
    // open as well. The third has half of the pair, so no block has begun.
    EXPECT_EQ(blocksOf("#ifndef GL_A\n#define GL_A 1").names(), "GL_A");
    EXPECT_EQ(blocksOf("#ifndef GL_A\n#define GL_A 1\n#ifdef X\n").names(), "GL_A");
    EXPECT_EQ(blocksOf("#ifndef GL_A\n").names(), "");
}

}  // namespace
