// A GL ES loader of the real GLES3/gl3.h and GLES2/gl2ext.h (GL ES 2.0 and
// 3.0 and GL_OES_mapbuffer, through quorvi-classic and quorvigen-es) linked
// against a recording stand-in for SDL_GL_GetProcAddress (double/), built
// natively and with mingw-w64 (run under wine), without NDEBUG. The program
// checks what the stubs do and says so on its output; this test builds it,
// runs it and reads its verdict.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "check_program.h"
#include "converted_headers.h"
#include "es_profile.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

const char* const kCore = "/usr/include/GLES3/gl3.h";
const char* const kExtensions = "/usr/include/GLES2/gl2ext.h";

// The loader in a new folder, beside the minimal SDL.h and Debian's GL ES
// folders, which mingw-w64 does not have.
std::string stageEsLoader()
{
    const fs::path folder = makeScratchDirectory();
    for (const char* include : {"GLES2", "GLES3", "KHR"})
        fs::create_symlink(fs::path(GLES_INCLUDE_DIR) / include, folder / include);
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");

    const Conversion classic = convert(std::vector<std::string>{kCore, kExtensions}, "");
    EXPECT_EQ(classic.status, 0) << classic.warnings;
    const ProgramRun run = runProgram(
        QUORVIGEN_ES, {classic.output, "GL_ES_VERSION_2_0\nGL_ES_VERSION_3_0\nGL_OES_mapbuffer\n", ""}, esProfile);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    if (!run.header || !run.source)
        return "";
    writeFile((folder / "quorvi_es.h").string(), *run.header);
    writeFile((folder / "quorvi_es.c").string(), *run.source);
    return folder.string();
}

class EsLazyBinding : public CheckProgramTest {
protected:
    void SetUp() override
    {
        CheckProgramTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* header : {kCore, kExtensions})
            if (!fs::exists(header))
                GTEST_SKIP() << header << " is not there (Debian: libgles-dev)";
    }

    void build()
    {
        const std::string folder = stageEsLoader();
        buildProgram(folder, "es_lazy_binding_check",
                     {DOUBLE_DIR "/es_lazy_binding_check.c", DOUBLE_DIR "/es_recording_driver.c",
                      DOUBLE_DIR "/recorded_lookups.c", folder + "/quorvi_es.c"});
    }
};

TEST_P(EsLazyBinding, BindsOnceByNameAndPassesArgumentsAndResultsThrough)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

TEST_P(EsLazyBinding, FailedLookupEndsTheProgramAtTheAssertion)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const Outcome outcome = run("missing");
    EXPECT_EQ(outcome.status, GetParam().abortStatus) << outcome.output;
    // glibc writes "Assertion `proc != NULL' failed", msvcrt "Assertion failed: proc != NULL".
    EXPECT_NE(outcome.output.find("proc != NULL"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("calling glCheckFramebufferStatus"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("the call returned"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Platforms, EsLazyBinding, ::testing::ValuesIn(kPlatforms), platformName);

}  // namespace
