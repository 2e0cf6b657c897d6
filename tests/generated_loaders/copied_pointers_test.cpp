// quorvi's own form of the loaders, written by the quorvi command, called
// through copies of their pointers, against the recording drivers of
// double/, built natively and with mingw-w64 (run under wine): a copy taken
// before the first call binds once over a thousand calls
// (copied_pointers_check.c, the sample headers' GL and WGL loaders); and a
// copy taken after a probe reaches the missing stub once a later probe finds
// its block lacking, and binds again once one finds it
// (probe_copies_check.c for GL and WGL, es_probe_copies_check.c for the
// system's GL ES headers). Each program checks and says so on its output;
// this test builds it, runs it and reads its verdict.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "check_program.h"
#include "program_run.h"
#include "quorvi_run.h"

namespace fs = std::filesystem;

namespace {

const char* const kEsCoreHeader = "/usr/include/GLES3/gl32.h";
const char* const kEsExtensionHeader = "/usr/include/GLES2/gl2ext.h";

// A new folder with the minimal SDL.h and the headers the loaders include,
// each copied from double/ (or the examples) under the name it is included by.
std::string stageFolder(const std::vector<std::pair<std::string, std::string>>& headers)
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    for (const auto& [from, as] : headers)
        fs::copy_file(from, folder / as);
    return folder.string();
}

class CopiedPointers : public CheckProgramTest {
protected:
    // quorvi writes each loader into folder; a failed run fails the test.
    void writeLoaders(const std::string& folder, const std::vector<std::string>& runs)
    {
        for (const std::string& arguments : runs) {
            const QuorviRun quorvi = runQuorvi(arguments, folder);
            ASSERT_EQ(quorvi.status, 0) << quorvi.messages;
        }
    }

    void expectAllChecksPassed()
    {
        const Outcome outcome = run("");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
        std::cout << outcome.output;
    }
};

TEST_P(CopiedPointers, CopyTakenBeforeTheFirstCallBindsOnceOverAThousandCalls)
{
    const std::string glHeader = GL_SAMPLE_HEADER;
    const std::string wglHeader = DOUBLE_DIR "/wglext_buffer_region.h";
    const std::string folder = stageFolder({{glHeader, "GL/glext.h"}, {wglHeader, "GL/wglext.h"}});
    ASSERT_NO_FATAL_FAILURE(writeLoaders(
        folder, {"gl '" + glHeader + "' -e GL_ARB_vertex_buffer_object,GL_EXT_framebuffer_object", "wgl '" + wglHeader + "'"}));
    ASSERT_NO_FATAL_FAILURE(buildProgram(
        folder, "copied_pointers_check",
        {DOUBLE_DIR "/copied_pointers_check.c", DOUBLE_DIR "/recording_driver.c", DOUBLE_DIR "/recorded_lookups.c",
         DOUBLE_DIR "/shared_recordings.c", folder + "/quorvi.c", folder + "/saldrin.c"}));
    expectAllChecksPassed();
}

TEST_P(CopiedPointers, CopyTakenAfterAProbeReachesTheMissingStubOfABlockALaterProbeFindsLacking)
{
    const std::string glHeader = DOUBLE_DIR "/probe_glext.h";
    const std::string wglHeader = DOUBLE_DIR "/probe_wglext.h";
    const std::string folder = stageFolder({{glHeader, "GL/glext.h"}, {wglHeader, "GL/wglext.h"}});
    ASSERT_NO_FATAL_FAILURE(writeLoaders(folder, {"gl '" + glHeader + "' --probe", "wgl '" + wglHeader + "' --probe"}));
    ASSERT_NO_FATAL_FAILURE(buildProgram(
        folder, "probe_copies_check",
        {DOUBLE_DIR "/probe_copies_check.c", DOUBLE_DIR "/probe_driver.c", DOUBLE_DIR "/played_context.c",
         DOUBLE_DIR "/played_gl_queries.c", DOUBLE_DIR "/probe_missing_calls.c",
         DOUBLE_DIR "/recorded_lookups.c", DOUBLE_DIR "/shared_recordings.c", folder + "/quorvi.c",
         folder + "/quorvi_probe.c", folder + "/saldrin.c", folder + "/saldrin_probe.c"}));
    expectAllChecksPassed();
}

TEST_P(CopiedPointers, GlEsCopyTakenAfterAProbeReachesTheMissingStubOfABlockALaterProbeFindsLacking)
{
    for (const char* header : {kEsCoreHeader, kEsExtensionHeader})
        if (!fs::exists(header))
            GTEST_SKIP() << header << " is not there (Debian: libgles-dev)";
    const std::string folder = stageFolder({});
    // mingw-w64 has no GL ES headers: the system's stand beside the loader.
    for (const char* headers : {"GLES2", "GLES3", "KHR"})
        fs::create_directory_symlink(fs::path("/usr/include") / headers, fs::path(folder) / headers);
    ASSERT_NO_FATAL_FAILURE(writeLoaders(
        folder, {std::string("gles '") + kEsCoreHeader + "' '" + kEsExtensionHeader +
                 "' --gles-version 3.2 -e GL_OES_depth24,GL_OES_mapbuffer,GL_OES_vertex_array_object --probe"}));
    ASSERT_NO_FATAL_FAILURE(buildProgram(
        folder, "es_probe_copies_check",
        {DOUBLE_DIR "/es_probe_copies_check.c", DOUBLE_DIR "/es_probe_driver.c", DOUBLE_DIR "/played_context.c",
         DOUBLE_DIR "/probe_missing_calls.c", DOUBLE_DIR "/recorded_lookups.c",
         folder + "/quorvi_es.c", folder + "/quorvi_es_probe.c"}));
    expectAllChecksPassed();
}

INSTANTIATE_TEST_SUITE_P(Platforms, CopiedPointers, ::testing::ValuesIn(kPlatforms), platformName);

}  // namespace
