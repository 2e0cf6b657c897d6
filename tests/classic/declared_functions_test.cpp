// The functions a system header declares, for --skip-declared-in.
#include <gtest/gtest.h>

#include "declared_functions.h"

namespace {

TEST(DeclaredFunctions, FunctionDeclarationsButNotTypedefsOrMacros)
{
    // The GLAPI macro's own parentheses must not be taken for a declaration, and glBlendColor has
    // to be found although its parameters run over two lines. glActiveTexture comes after the
    // closing brace of extern "C", so it shows that reading goes on past the block.
    NameSet names = functionsDeclaredIn(
        "#ifndef __gl_h_\n#define GLAPI __attribute__((visibility(\"default\")))\n"
        "#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
        "GLAPI void GLAPIENTRY glBlendColor( GLclampf red, GLclampf green,\n   GLclampf blue, GLclampf alpha );\n"
        "WINGDIAPI void APIENTRY glAccum (GLenum op, GLfloat value);\n"
        "/* GLAPI void GLAPIENTRY glInComment( void ); */\n"
        "typedef void (APIENTRYP PFNGLBLENDEQUATIONPROC) (GLenum mode);\n"
        "typedef unsigned int GLenum;\n"
        "#define glMacro(x) (x)\n"
        "#ifdef __cplusplus\n}\n#endif\n"
        "GLAPI void GLAPIENTRY glActiveTexture( GLenum texture );\n");
    // The commented-out function, the typedef and the function-like macro must leave no name
    // behind.
    EXPECT_EQ(names, (NameSet{"glBlendColor", "glAccum", "glActiveTexture"}));
}

}  // namespace
