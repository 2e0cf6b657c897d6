/*
 * Checks the C text that emitRecord produces for one entry point: a stub, an extern declaration
 * and a pointer definition. The pointer starts out aimed at the stub, whose first call looks up
 * the real function, stores it in the pointer and forwards the arguments, so later calls through
 * the pointer bypass the stub. The texts are global, so tests that emit reset them first.
 */
#include "stub_emitter.h"

#include <gtest/gtest.h>

#include "program_state.h"
#include "test_profile.h"

namespace {

TEST(StubEmitter, EmitsStubDeclarationAndPointerOfAValueReturningEntryPoint)
{
    resetProgramState();
    emitRecord({"GLfloat APIENTRY", "glGetSampleWeightEXT", "(void)"}, testProfile);
    // The assert stands before the store, so with asserts on a failed lookup stops the program
    // before the pointer is changed.
    EXPECT_EQ(StubText,
              "static GLfloat APIENTRY InitGetSampleWeightEXT(void)\n{\n\tPFNGLGETSAMPLEWEIGHTEXTPROC proc;\n"
              "\tproc = (PFNGLGETSAMPLEWEIGHTEXTPROC)_GetProcAddress(\"glGetSampleWeightEXT\");\n"
              "\tassert(proc != NULL);\n\tglGetSampleWeightEXT = proc;\n\treturn glGetSampleWeightEXT();\n}\n\n");
    EXPECT_EQ(DeclarationText, "extern PFNGLGETSAMPLEWEIGHTEXTPROC glGetSampleWeightEXT;\n");
    EXPECT_EQ(PointerText, "PFNGLGETSAMPLEWEIGHTEXTPROC glGetSampleWeightEXT = InitGetSampleWeightEXT;\n");
}

TEST(StubEmitter, VoidEntryPointForwardsWithoutReturn)
{
    resetProgramState();
    emitRecord({"void APIENTRY", "glSampleWeightfvEXT", "(GLenum target, const GLfloat *weights)"}, testProfile);
    // The forwarded call needs bare names: "const GLfloat *weights" becomes weights.
    EXPECT_EQ(StubText,
              "static void APIENTRY InitSampleWeightfvEXT(GLenum target, const GLfloat *weights)\n{\n"
              "\tPFNGLSAMPLEWEIGHTFVEXTPROC proc;\n"
              "\tproc = (PFNGLSAMPLEWEIGHTFVEXTPROC)_GetProcAddress(\"glSampleWeightfvEXT\");\n"
              "\tassert(proc != NULL);\n\tglSampleWeightfvEXT = proc;\n\tglSampleWeightfvEXT(target, weights);\n}\n\n");
}

TEST(StubEmitter, RecordWithoutTypedefHasABareHeadLineAndAnEmptyCall)
{
    resetProgramState();
    emitRecord({"void APIENTRY", "glFlushEXT", ""}, testProfile);
    EXPECT_EQ(StubText.substr(0, StubText.find('{')), "static void APIENTRY InitFlushEXT\n");
    EXPECT_NE(StubText.find("\tglFlushEXT();\n}"), std::string::npos);
}

TEST(StubEmitter, DerivedNames)
{
    EXPECT_EQ(pointerTypeName("glSampleWeightfvEXT"), "PFNGLSAMPLEWEIGHTFVEXTPROC");
    // The letters x and z are raised, while the digit and the byte 0xE9 pass unchanged.
    EXPECT_EQ(pointerTypeName("gl_x9\xE9z"), "PFNGL_X9\xE9ZPROC") << "ASCII letters only";
    // The number is the length of the prefix to drop, 2 for gl and 3 for wgl; a name that is all
    // prefix leaves Init.
    EXPECT_EQ(stubName("glSampleWeightfvEXT", 2), "InitSampleWeightfvEXT");
    EXPECT_EQ(stubName("gl", 2), "Init");
    EXPECT_EQ(stubName("wglX", 3), "InitX");
}

}  // namespace
