// quorvi's own form beside code that calls the GL library itself, on the
// real driver (Mesa on SDL's offscreen video driver): the loader of
// Debian's glext.h at GL 3.3, made without --skip-declared-in, linked into a
// program with a static library and an object built with
// GL_GLEXT_PROTOTYPES that call libGL's glGenBuffers and glBindBuffer
// (gl_library_callers/); and the same with the GL ES 2.0 loader of Debian's
// gl2.h and gl2ext.h and callers linked with libGLESv2 that call
// glGenBuffers and glClear on a GL ES context. Every call must reach the
// driver. With the classic form the linker binds the callers' calls to the
// loader's pointer variables of the same names, and the first call jumps
// into data: that run is here too, so that the proof holds only while the
// callers really take the path the own form makes safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "check_program.h"
#include "program_run.h"
#include "quorvi_run.h"
#include "real_header_checks.h"

namespace fs = std::filesystem;

namespace {

const char* const kCallers = CALLERS_DIR;

struct CallersCase {
    const char* name;  // part of the test name
    bool gles;
    std::vector<std::string> headers;
    const char* options;         // quorvi's, besides the headers
    const char* classicOptions;  // what the classic form needs besides --classic-names to compile
    const char* glLibrary;       // what the callers link with; empty when it was not found
};

const std::vector<CallersCase>& callersCases()
{
    static const std::vector<CallersCase> cases = {
        // The classic form clashes with gl.h's own declarations unless they are left out.
        {"gl33", false, {"/usr/include/GL/glext.h"}, "--gl-version 3.3", "--skip-declared-in /usr/include/GL/gl.h",
         GL_LIBRARY},
        {"es20", true, {"/usr/include/GLES2/gl2.h", "/usr/include/GLES2/gl2ext.h"}, "--gles-version 2.0", "",
         GLESV2_LIBRARY},
    };
    return cases;
}

void PrintTo(const CallersCase& c, std::ostream* out)
{
    *out << c.name;
}

class GlLibraryCallers : public ::testing::TestWithParam<CallersCase> {
protected:
    void SetUp() override
    {
        const CallersCase& c = GetParam();
        for (const std::string& header : c.headers)
            if (!fs::exists(header))
                GTEST_SKIP() << header << " is not there (Debian: libgl-dev, libgles-dev)";
        if (std::string(SDL2_INCLUDE_DIR).empty() || std::string(SDL2_LIBRARY).empty())
            GTEST_SKIP() << "no SDL2 to build with (Debian: libsdl2-dev)";
        if (std::string(c.glLibrary).empty())
            GTEST_SKIP() << "no " << (c.gles ? "libGLESv2" : "libGL") << " to link the callers with (Debian: "
                         << (c.gles ? "libgles-dev" : "libgl-dev") << ")";
    }

    // Builds the program in a new folder from the loader that quorvi writes
    // with the options, the callers and the program's own source.
    void build(const std::string& quorviOptions)
    {
        const CallersCase& c = GetParam();
        const std::string folder = makeScratchDirectory();
        std::string arguments = c.gles ? "gles" : "gl";
        for (const std::string& header : c.headers)
            arguments += " '" + header + "'";
        const QuorviRun quorvi = runQuorvi(arguments + " " + quorviOptions, folder);
        ASSERT_EQ(quorvi.status, 0) << quorvi.messages;

        const std::string language = std::string("-std=c99") + (c.gles ? " -DCALLER_GLES" : "");
        // One source, two roles; every source is compiled from a copy in the
        // folder, where compileQuietly puts its object beside it.
        const struct {
            const char* role;
            const char* function;
        } callers[] = {{"library", "bufferFromLibrary"}, {"object", "bufferFromObject"}};
        for (const auto& caller : callers) {
            const std::string source = folder + "/" + caller.role + "_caller.c";
            fs::copy_file(fs::path(kCallers) / "buffer_caller.c", source);
            ASSERT_EQ(compileQuietly(C_COMPILER, source, language + " -DCALLER_NAME=" + caller.function), "")
                << caller.role;
        }
        const Outcome archive = runShell("'" AR "' rcs '" + folder + "/libcallers.a' '" + folder +
                                             "/library_caller.c.o'",
                                         folder + "/ar.log");
        ASSERT_EQ(archive.status, 0) << archive.output;

        // The loader needs nothing hidden: no name of it is the GL library's.
        const std::string loader = folder + (c.gles ? "/quorvi_es.c" : "/quorvi.c");
        const std::string includes = language + " -I'" + folder + "' -I'" SDL2_INCLUDE_DIR "'";
        ASSERT_EQ(compileQuietly(C_COMPILER, loader, includes), "");
        const std::string check = folder + "/callers_check.c";
        fs::copy_file(fs::path(kCallers) / "callers_check.c", check);
        ASSERT_EQ(compileQuietly(C_COMPILER, check, includes), "");

        // The archive after the program that needs it, the libraries after both.
        program = folder + "/callers_check";
        const Outcome link = runShell("'" C_COMPILER "' '" + check + ".o' '" + loader + ".o' '" + folder +
                                          "/object_caller.c.o' '" + folder + "/libcallers.a' '" SDL2_LIBRARY "' '" +
                                          c.glLibrary + "' -o '" + program + "'",
                                      folder + "/link.log");
        ASSERT_EQ(link.status, 0) << link.output;
    }

    // Runs the program on SDL's offscreen video driver, calling the callers
    // named; skips where no context can be made.
    void run(const std::string& callers, Outcome& outcome)
    {
        std::string log = program + "." + callers + ".log";
        std::replace(log.begin(), log.end(), ' ', '_');
        outcome = runShell("env SDL_VIDEODRIVER=offscreen '" + program + "' " + callers, log);
        if (outcome.status == 77)
            GTEST_SKIP() << "SKIPPED, no context here:\n" << outcome.output;
    }

    std::string program;
};

TEST_P(GlLibraryCallers, OwnFormLinksBesideThemAndEveryCallReachesTheDriver)
{
    ASSERT_NO_FATAL_FAILURE(build(GetParam().options));
    Outcome outcome;
    run("library object", outcome);
    if (IsSkipped())
        return;
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    for (const char* line : {"the library's glGenBuffers gave buffer ", "the object's glGenBuffers gave buffer ",
                             "the loader's glGenBuffers gave buffer ", "all checks passed"})
        EXPECT_NE(outcome.output.find(line), std::string::npos) << "no \"" << line << "\" in:\n" << outcome.output;
    std::cout << outcome.output;
}

TEST_P(GlLibraryCallers, ClassicFormTakesTheirCallsIntoItsPointersAndCrashes)
{
    const CallersCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(build(std::string(c.options) + " --classic-names " + c.classicOptions));
    for (const std::string caller : {"library", "object"}) {
        SCOPED_TRACE(caller);
        Outcome outcome;
        run(caller, outcome);
        if (IsSkipped())
            return;
        EXPECT_NE(outcome.output.find("calling the " + caller + "'s glGenBuffers"), std::string::npos)
            << outcome.output;
        EXPECT_EQ(outcome.output.find("the " + caller + "'s glGenBuffers gave"), std::string::npos) << outcome.output;
        EXPECT_GT(outcome.status, 128) << "not ended by a signal:\n" << outcome.output;
        std::cout << "the " << caller << "'s first call ended the program, status " << outcome.status << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(RealDriver, GlLibraryCallers, ::testing::ValuesIn(callersCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
