// The layout check that the fuzz target and the end-to-end tests rely on
// refuses each way of breaking the layout.
#include <gtest/gtest.h>

#include "classic_layout_check.h"

namespace {

// The first block has a prototype section, the second is bare. The tab makes "const\tGLubyte*" one
// blank-free word, as the GL return type must be.
const std::string kGood =
    "#ifndef GL_A\n#define GL_A 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
    "GLAPI const\tGLubyte* APIENTRY glA (GLenum name, GLuint *index);\n"
    "#endif /* GL_GLEXT_PROTOTYPES */\n"
    "typedef const\tGLubyte* (APIENTRYP PFNGLAPROC) (GLenum name, GLuint *index);\n#endif\n\n"
    "#ifndef GL_B\n#define GL_B 1\n#endif\n\n";

TEST(ClassicLayoutCheck, RefusesEachBreak)
{
    EXPECT_EQ(classicLayoutProblem(kGood, kGlDialect), "");
    EXPECT_EQ(classicLayoutProblem("", kGlDialect), "");
    const std::pair<std::string, std::string> breaks[] = {
        {"const\tGLubyte* APIENTRY", "const GLubyte * APIENTRY"},         // two words before the convention
        {"GLAPI const\tGLubyte*", "GLAPI void*"},                         // read as void
        {"(GLenum name, GLuint *index);\n#endif /*", "(GLenum, GLuint *index);\n#endif /*"},  // no name
        {"GLuint *index);\n#endif /*", "GLuint index[2]);\n#endif /*"},   // an array
        {"typedef const\tGLubyte* (APIENTRYP PFNGLAPROC)", "typedef const\tGLubyte* (APIENTRYP PFNGLBPROC)"},
        {"#define GL_B 1\n#endif\n\n", "#define GL_B 1\n#endif\n"},     // no empty line
        {"#ifndef GL_B\n", "#ifndef GL_B \n"},
        {"#endif\n\n#ifndef GL_B", "#endif\n\n/* text */\n#ifndef GL_B"},
        {"#define GL_B 1\n", "#define GL_B 1\n#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void APIENTRY gla (GLenum a);\n"
                              "#endif /* GL_GLEXT_PROTOTYPES */\ntypedef void (APIENTRYP PFNGLAPROC) (GLenum a);\n"},
    };
    for (const auto& [from, to] : breaks) {
        std::string broken = kGood;
        // The piece must occur in kGood, or nothing would be broken; replace acts on its first
        // occurrence only.
        ASSERT_NE(broken.find(from), std::string::npos) << from;
        broken.replace(broken.find(from), from.size(), to);
        EXPECT_NE(classicLayoutProblem(broken, kGlDialect), "") << to;
    }
    EXPECT_NE(classicLayoutProblem(kGood, kWglDialect), "");
    // Blanks inside a return type, refused for GL above, are allowed here because the type ends at
    // the W of WINAPI.
    EXPECT_EQ(classicLayoutProblem("#ifndef WGL_A\n#define WGL_A 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n"
                                   "extern const char * WINAPI wglA (HDC hdc);\n#endif /* WGL_WGLEXT_PROTOTYPES */\n"
                                   "typedef const char * (WINAPI * PFNWGLAPROC) (HDC hdc);\n#endif\n\n",
                                   kWglDialect),
              "");
    // Prototype and typedef agree, so the upper-case W in "HWND" is the one reason to refuse this
    // text.
    EXPECT_NE(classicLayoutProblem("#ifndef WGL_A\n#define WGL_A 1\n#ifdef WGL_WGLEXT_PROTOTYPES\n"
                                   "extern HWND WINAPI wglA (HDC hdc);\n#endif /* WGL_WGLEXT_PROTOTYPES */\n"
                                   "typedef HWND (WINAPI * PFNWGLAPROC) (HDC hdc);\n#endif\n\n",
                                   kWglDialect),
              "");
}

}  // namespace
