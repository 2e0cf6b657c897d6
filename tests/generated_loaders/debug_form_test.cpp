// The debug form of quorvi's own form of the loader (quorvi gl --debug),
// built with QUORVI_DEBUG, against the recording driver of double/
// (debug_driver.c: a recording SDL_GL_GetProcAddress over
// recorded_lookups.c, glGetError and SDL_LogError), natively and with mingw-w64 under wine:
// debug_form_check.c holds the arguments of every kind as the callbacks get
// them, the results passed through, the callbacks around the driver's call
// and their previous pair returned, and two errors in a row both reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_program.h"
#include "program_run.h"
#include "quorvi_run.h"

namespace fs = std::filesystem;

namespace {

class DebugForm : public CheckProgramTest {};

TEST_P(DebugForm, CallbacksGetEveryArgumentFormattedAndTheDefaultReportsEachError)
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    fs::copy_file(DOUBLE_DIR "/debug_glext.h", folder / "GL/glext.h");
    const QuorviRun quorvi = runQuorvi("gl '" DOUBLE_DIR "/debug_glext.h' --debug", folder.string());
    ASSERT_EQ(quorvi.status, 0) << quorvi.messages;
    // The loader's source with QUORVI_DEBUG, as the CMake functions build it.
    std::ofstream(folder / "debug_loader.c") << "#define QUORVI_DEBUG\n#include \"quorvi.c\"\n";
    ASSERT_NO_FATAL_FAILURE(buildProgram(folder.string(), "debug_form_check",
                                         {DOUBLE_DIR "/debug_form_check.c", DOUBLE_DIR "/debug_driver.c",
                                          DOUBLE_DIR "/recorded_lookups.c", (folder / "debug_loader.c").string()}));
    const Outcome outcome = run("");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
    std::cout << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Platforms, DebugForm, ::testing::ValuesIn(kPlatforms), platformName);

}  // namespace
