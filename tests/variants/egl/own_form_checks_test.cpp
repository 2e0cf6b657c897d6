// The checks that the fuzzer and the hostile-input tests apply, on quorvi's
// own form of a loader: a golden pair passes, and a copy with a definition or
// a stub's binding dropped or doubled does not; a typedef whose parameter
// list spans lines, or holds a macro line, is read as the fuzzer found it.
#include <gtest/gtest.h>

#include "egl_profile.h"
#include "generated_file_checks.h"
#include "one_fault.h"
#include "program_run.h"

namespace {

void expectFaultsFound(const std::string& header, const std::string& source, const std::string& name)
{
    EXPECT_TRUE(everyPointerHasOneStubAndOneDefinition(header, source, eglProfile));
    const std::string end = " = quorvi_egl_init_" + name + ";\n";
    const std::size_t definitionEnd = source.find(end) + end.size();
    const std::size_t definitionStart = source.rfind(";\n", source.find(end)) + 2;
    const std::string definition = source.substr(definitionStart, definitionEnd - definitionStart);
    const std::size_t bindingStart = source.find("\t\tquorvi_egl_" + name + " = (");
    const std::string assertion = "\t\tassert(quorvi_egl_" + name + " != NULL);\n";
    const std::string binding =
        source.substr(bindingStart, source.find(assertion, bindingStart) + assertion.size() - bindingStart);
    for (const std::string& changed :
         {without(source, definition), twice(source, definition), without(source, binding), twice(source, binding)})
        EXPECT_FALSE(everyPointerHasOneStubAndOneDefinition(header, changed, eglProfile)) << name;
}

TEST(OwnFormChecks, TellAGoodPairFromAFaultyOne)
{
    const std::string folder = GOLDEN_DIR "/fence_and_image/";
    expectFaultsFound(readFile(folder + "quorvi_egl.h"), readFile(folder + "quorvi_egl.c"), "eglCreateSyncKHR");
}

TEST(OwnFormChecks, AParameterListOverSeveralLinesIsReadWhole)
{
    const std::string header =
        "#ifndef EGL_NOK_swap_region\n#define EGL_NOK_swap_region 1\n#ifdef EGL_EGLEXT_PROTOTYPES\n"
        "EGLAPI EGLBoolean EGLAPIENTRY eglSwapBuffersRegionNOK (EGLDisplay dpy);\n#endif\n"
        "typedef EGLBoolean (EGLAPIENTRYP PFNEGLSWAPBUFFERSREGIONNOKPROC) (EGLD\nisplay dpy);\n#endif\n";
    const ProgramRun run = runProgram(GOLDEN_PROGRAM, {header, std::nullopt, ""}, eglProfile);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);
    expectFaultsFound(*run.header, *run.source, "eglSwapBuffersRegionNOK");
}

// The fuzzer's second find: a parameter text may hold any line without a
// ';', a macro line of another entry point too; it is no declaration.
TEST(OwnFormChecks, AMacroLineInAParameterTextIsNotADeclaration)
{
    const std::string header =
        "#ifndef EGL_X_one\n#define EGL_X_one 1\n#ifdef EGL_EGLEXT_PROTOTYPES\n"
        "EGLAPI EGLBoolean EGLAPIENTRY eglOneX (EGLDisplay dpy);\n#endif\n"
        "typedef EGLBoolean (EGLAPIENTRYP PFNEGLONEXPROC) (EGLDisplay\n#define eglTwoX quorvi_egl_eglTwoX\ndpy);\n"
        "#endif\n";
    const ProgramRun run = runProgram(GOLDEN_PROGRAM, {header, std::nullopt, ""}, eglProfile);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);
    ASSERT_NE(run.header->find("\n#define eglTwoX quorvi_egl_eglTwoX\n"), std::string::npos);
    expectFaultsFound(*run.header, *run.source, "eglOneX");
}

}  // namespace
