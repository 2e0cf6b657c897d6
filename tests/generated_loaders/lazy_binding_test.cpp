// The generated GL and WGL loaders linked against a recording stand-in for
// SDL_GL_GetProcAddress (double/), built natively and with mingw-w64 (run
// under wine), without NDEBUG. The program checks what the stubs do and says
// so on its output; this test builds it, runs it and reads its verdict. The
// loaders come from the project's sample headers and, through quorvi-classic,
// from today's registry headers, whose return types take every shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "check_program.h"
#include "converted_headers.h"
#include "gl_profile.h"
#include "program_run.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

void writeLoaders(const fs::path& folder, const ProgramRun& gl, const ProgramRun& wgl)
{
    EXPECT_EQ(gl.status, 0) << gl.errors;
    EXPECT_EQ(wgl.status, 0) << wgl.errors;
    if (!gl.source || !wgl.source)
        return;
    writeFile((folder / "quorvi.h").string(), *gl.header);
    writeFile((folder / "quorvi.c").string(), *gl.source);
    writeFile((folder / "saldrin.h").string(), *wgl.header);
    writeFile((folder / "saldrin.c").string(), *wgl.source);
}

// The loaders of examples/gl/glext_sample.h (two of its extensions) and of the
// WGL fixture (every block), in one folder, the headers beside them.
std::string stageSampleLoaders()
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::copy_file(GL_SAMPLE_HEADER, folder / "GL/glext.h");
    fs::copy_file(fs::path(DOUBLE_DIR) / "wglext_buffer_region.h", folder / "GL/wglext.h");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");

    const ProgramRun gl = runProgram(QUORVIGEN,
                                     {readFile(GL_SAMPLE_HEADER), "GL_ARB_vertex_buffer_object\nGL_EXT_framebuffer_object\n", ""},
                                     glProfile);
    const ProgramRun wgl = runProgram(SALDRINGEN, {readFile((folder / "GL/wglext.h").string()), std::nullopt, ""},
                                      wglProfile);
    writeLoaders(folder, gl, wgl);
    return gl.source && wgl.source ? folder.string() : "";
}

// The loaders of glext-modern.h and wglext-modern.h as they are, through
// quorvi-classic, for the blocks of the entry points that return_shapes_check.c calls.
std::string stageTodaysLoaders()
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    const std::string glHeader = SHARED_HEADERS "/glext-modern.h";
    const std::string wglHeader = SHARED_HEADERS "/wglext-modern.h";
    fs::create_symlink(glHeader, folder / "GL/glext.h");
    fs::create_symlink(wglHeader, folder / "GL/wglext.h");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");

    const Conversion glClassic = convert(glHeader, "");
    const Conversion wglClassic = convert(wglHeader, "");
    EXPECT_EQ(glClassic.status, 0) << glClassic.warnings;
    EXPECT_EQ(wglClassic.status, 0) << wglClassic.warnings;
    const ProgramRun gl = runProgram(QUORVIGEN, {glClassic.output, "GL_VERSION_3_0\n", ""}, glProfile);
    const ProgramRun wgl = runProgram(
        SALDRINGEN, {wglClassic.output, "WGL_ARB_buffer_region WGL_ARB_extensions_string WGL_NV_vertex_array_range\n", ""},
        wglProfile);
    writeLoaders(folder, gl, wgl);
    return gl.source && wgl.source ? folder.string() : "";
}

class LazyBinding : public CheckProgramTest {
protected:
    // Builds the check program against the loaders in folder.
    void build(const std::string& folder, const std::string& check, const std::string& driver)
    {
        buildProgram(folder, check,
                     {DOUBLE_DIR "/" + check + ".c", DOUBLE_DIR "/" + driver + ".c", DOUBLE_DIR "/recorded_lookups.c",
                      DOUBLE_DIR "/shared_recordings.c", folder + "/quorvi.c", folder + "/saldrin.c"});
    }

    void buildSample() { build(stageSampleLoaders(), "lazy_binding_check", "recording_driver"); }
};

TEST_P(LazyBinding, BindsOnceByNameAndPassesArgumentsAndResultsThrough)
{
    ASSERT_NO_FATAL_FAILURE(buildSample());
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

TEST_P(LazyBinding, FailedLookupEndsTheProgramAtTheAssertion)
{
    ASSERT_NO_FATAL_FAILURE(buildSample());
    const Outcome outcome = run("missing");
    EXPECT_NE(outcome.status, 0) << outcome.output;
    // glibc writes "Assertion `proc != NULL' failed", msvcrt "Assertion failed: proc != NULL".
    EXPECT_NE(outcome.output.find("proc != NULL"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("calling glIsBufferARB"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("the call returned"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

TEST_P(LazyBinding, EveryReturnShapeOfTodaysHeadersPassesThrough)
{
    for (const char* header : {"/glext-modern.h", "/wglext-modern.h"})
        if (!fs::exists(std::string(SHARED_HEADERS) + header))
            GTEST_SKIP() << SHARED_HEADERS << header << " is not there: the registry headers are optional";
    ASSERT_NO_FATAL_FAILURE(build(stageTodaysLoaders(), "return_shapes_check", "return_shapes_driver"));
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Platforms, LazyBinding, ::testing::ValuesIn(kPlatforms), platformName);

}  // namespace
