// The classic layout as written, and the block list.
#include <gtest/gtest.h>

#include "classic_writer.h"

namespace {

TEST(ClassicWriter, GlBlocks)
{
    std::vector<Block> blocks = {
        {"GL_VERSION_3_0",
         {{"glGetStringi", "const\tGLubyte*", "(GLenum name, GLuint index)"}, {"glClampColor", "void", "(GLenum a)"}}},
        {"GL_ARB_sampler_objects", {}},
    };
    EXPECT_EQ(classicText(kGlDialect, blocks),
              "#ifndef GL_VERSION_3_0\n#define GL_VERSION_3_0 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
              "GLAPI const\tGLubyte* APIENTRY glGetStringi (GLenum name, GLuint index);\n"
              "GLAPI void APIENTRY glClampColor (GLenum a);\n"
              "#endif /* GL_GLEXT_PROTOTYPES */\n"
              "typedef const\tGLubyte* (APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);\n"
              "typedef void (APIENTRYP PFNGLCLAMPCOLORPROC) (GLenum a);\n"
              "#endif\n\n"
              "#ifndef GL_ARB_sampler_objects\n#define GL_ARB_sampler_objects 1\n#endif\n\n");
    EXPECT_EQ(blockListText(blocks), "GL_VERSION_3_0 2\nGL_ARB_sampler_objects 0\n");
}

TEST(ClassicWriter, WglBlocks)
{
    std::vector<Block> blocks = {{"WGL_EXT_extensions_string", {{"wglGetExtensionsStringEXT", "const char *", "(void)"}}}};
    EXPECT_EQ(classicText(kWglDialect, blocks),
              "#ifndef WGL_EXT_extensions_string\n#define WGL_EXT_extensions_string 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n"
              "extern const char * WINAPI wglGetExtensionsStringEXT (void);\n"
              "#endif /* WGL_WGLEXT_PROTOTYPES */\n"
              "typedef const char * (WINAPI * PFNWGLGETEXTENSIONSSTRINGEXTPROC) (void);\n"
              "#endif\n\n");
}

}  // namespace
