// The classic layout as written, and the block list.
#include <gtest/gtest.h>

#include "classic_writer.h"

namespace {

// An entry whose texts are appended to arena.
Entry entry(std::string& arena, const std::string& name, const std::string& returnType, const std::string& parameters)
{
    // The span's offset is the arena's size before the text is appended, so the span covers just
    // that text. Offsets stay right when the arena grows and its buffer moves, which pointers
    // would not.
    auto add = [&](const std::string& text) {
        Span span{arena.size(), text.size()};
        arena += text;
        return span;
    };
    // A braced list is evaluated from left to right, so the four texts lie in the arena in this
    // order.
    return {add(name), add(pointerTypeName(name)), add(returnType), add(parameters)};
}

TEST(ClassicWriter, GlBlocks)
{
    // With six characters already in the arena the first span starts at 6, so a writer that
    // ignored offsets would fail.
    std::string arena = "unused";
    std::vector<Entry> entries = {entry(arena, "glGetStringi", "const\tGLubyte*", "(GLenum name, GLuint index)"),
                                  entry(arena, "glClampColor", "void", "(GLenum a)")};
    std::string out;
    appendClassicBlock(out, kGlDialect, "GL_VERSION_3_0", arena, entries);
    // A block without entries gets its guard and its define, but no prototype section.
    appendClassicBlock(out, kGlDialect, "GL_ARB_sampler_objects", arena, {});
    // The tab inside the return type must come through unchanged in both the prototype and the
    // typedef.
    EXPECT_EQ(out,
              "#ifndef GL_VERSION_3_0\n#define GL_VERSION_3_0 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
              "GLAPI const\tGLubyte* APIENTRY glGetStringi (GLenum name, GLuint index);\n"
              "GLAPI void APIENTRY glClampColor (GLenum a);\n"
              "#endif /* GL_GLEXT_PROTOTYPES */\n"
              "typedef const\tGLubyte* (APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);\n"
              "typedef void (APIENTRYP PFNGLCLAMPCOLORPROC) (GLenum a);\n"
              "#endif\n\n"
              "#ifndef GL_ARB_sampler_objects\n#define GL_ARB_sampler_objects 1\n#endif\n\n");
    std::string list;
    appendListLine(list, "GL_VERSION_3_0", 2);
    appendListLine(list, "GL_ARB_sampler_objects", 0);
    EXPECT_EQ(list, "GL_VERSION_3_0 2\nGL_ARB_sampler_objects 0\n");
}

TEST(ClassicWriter, WglBlocks)
{
    std::string arena;
    std::string out;
    appendClassicBlock(out, kWglDialect, "WGL_EXT_extensions_string", arena,
                       {entry(arena, "wglGetExtensionsStringEXT", "const char *", "(void)")});
    // The WGL dialect differs in the prototype guard, in extern for GLAPI, and in "WINAPI * "
    // where GL has APIENTRYP.
    EXPECT_EQ(out,
              "#ifndef WGL_EXT_extensions_string\n#define WGL_EXT_extensions_string 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n"
              "extern const char * WINAPI wglGetExtensionsStringEXT (void);\n"
              "#endif /* WGL_WGLEXT_PROTOTYPES */\n"
              "typedef const char * (WINAPI * PFNWGLGETEXTENSIONSSTRINGEXTPROC) (void);\n"
              "#endif\n\n");
}

}  // namespace
