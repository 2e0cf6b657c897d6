// The EGL and GLX loaders of the headers users have (Debian's eglext.h, with
// egl.h, and glxext.h), through quorvi-classic and then quorvigen-egl or
// quorvigen-glx with every block wanted: read back and held against the
// original header by the tests' own reader (every entry point once, stubs
// with the typedef's parameters, forwarding and returns), compiled with each
// compiler at hand as C99, C11 and C++17 with warnings as errors, with and
// without the probe companion, defining no global name but the loader's own,
// and refusing the extension header's prototypes macro.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "compilers.h"
#include "header_entry_points.h"
#include "loader_compile_options.h"
#include "loader_proof.h"
#include "own_form_loader.h"
#include "program_run.h"
#include "quorvi_run.h"

namespace fs = std::filesystem;

namespace {

struct WindowSystemHeader {
    const char* name;                  // part of test names
    std::vector<std::string> paths;    // converted in order into one classic text
    const char* generator;
    const char* probeGenerator;
    const char* loader;                // quorvi_egl
    const char* prefix;                // quorvi_egl_
    const char* prototypesMacro;
    std::vector<std::pair<std::string, std::string>> known;  // entry point, block
};

const std::vector<WindowSystemHeader>& windowSystemHeaders()
{
    static const std::vector<WindowSystemHeader> headers = {
        {"eglext", {"/usr/include/EGL/eglext.h"}, QUORVIGEN_EGL, QUORVIGEN_EGL_PROBE, "quorvi_egl", "quorvi_egl_",
         "EGL_EGLEXT_PROTOTYPES",
         {{"eglCreateSyncKHR", "EGL_KHR_fence_sync"}, {"eglCreateImageKHR", "EGL_KHR_image"},
          {"eglGetPlatformDisplayEXT", "EGL_EXT_platform_base"},
          {"eglDupNativeFenceFDANDROID", "EGL_ANDROID_native_fence_sync"}}},
        {"egl_and_eglext", {"/usr/include/EGL/egl.h", "/usr/include/EGL/eglext.h"}, QUORVIGEN_EGL,
         QUORVIGEN_EGL_PROBE, "quorvi_egl", "quorvi_egl_", "EGL_EGLEXT_PROTOTYPES",
         {{"eglGetDisplay", "EGL_VERSION_1_0"}, {"eglCreateSync", "EGL_VERSION_1_5"},
          {"eglCreateSyncKHR", "EGL_KHR_fence_sync"}}},
        {"glxext", {"/usr/include/GL/glxext.h"}, QUORVIGEN_GLX, QUORVIGEN_GLX_PROBE, "quorvi_glx", "quorvi_glx_",
         "GLX_GLXEXT_PROTOTYPES",
         {{"glXCreateContextAttribsARB", "GLX_ARB_create_context"},
          {"glXQueryCurrentRendererIntegerMESA", "GLX_MESA_query_renderer"},
          {"glXGetFBConfigs", "GLX_VERSION_1_3"}, {"glXDelayBeforeSwapNV", "GLX_NV_delay_before_swap"}}},
    };
    return headers;
}

void PrintTo(const WindowSystemHeader& header, std::ostream* out)
{
    *out << header.name;
}

std::string missingFor(const WindowSystemHeader& header)
{
    for (const std::string& path : header.paths)
        if (!fs::is_regular_file(path))
            return "no " + path + " (libegl-dev, libgl-dev)";
    return "";
}

// Runs command in dir; its status, and its standard error in errors.
int runIn(const std::string& dir, const std::string& command, std::string& errors)
{
    const int status = std::system(("cd '" + dir + "' && " + command + " 2> errors.txt").c_str());
    errors = readFile(dir + "/errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The loader and its companion of every block of the header, in a scratch
// folder; quorvi-classic's warnings in warnings.
std::string generated(const WindowSystemHeader& header, std::string& warnings)
{
    const std::string dir = makeScratchDirectory();
    std::string paths;
    for (const std::string& path : header.paths)
        paths += " '" + path + "'";
    std::string errors;
    EXPECT_EQ(runIn(dir, "'" QUORVI_CLASSIC "'" + paths + " -o classic.h", warnings), 0) << warnings;
    EXPECT_EQ(runIn(dir, std::string("'") + header.generator + "' < classic.h", errors), 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(runIn(dir, std::string("'") + header.probeGenerator + "' < classic.h", errors), 0) << errors;
    EXPECT_EQ(errors, "");
    return dir;
}

class WindowSystemLoader : public ::testing::TestWithParam<WindowSystemHeader> {};

TEST_P(WindowSystemLoader, EveryEntryPointHasOneFaithfulStub)
{
    const WindowSystemHeader& header = GetParam();
    if (std::string missing = missingFor(header); !missing.empty())
        GTEST_SKIP() << missing;
    std::string warnings;
    const std::string dir = generated(header, warnings);
    std::string original;
    for (const std::string& path : header.paths)
        original += readFile(path);
    const std::string loader = header.loader;
    const OwnFormLoader read =
        readOwnFormLoader(readFile(dir + "/" + loader + ".h"), readFile(dir + "/" + loader + ".c"), header.prefix);
    const HeaderEntryPoints entryPoints = readHeaderEntryPoints(original);
    const std::vector<std::string> differences =
        ownFormLoaderDifferences(entryPoints, read, entryPointsNamedIn(warnings), header.prefix);
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);
    for (const auto& [name, block] : header.known) {
        std::string blocks;
        for (const OwnFormStub& stub : read.stubs)
            if (stub.lookedUp == name)
                blocks += " " + stub.block;
        EXPECT_EQ(blocks, " " + block) << name << "'s stubs";
    }
    std::cout << header.name << ": " << entryPoints.prototypes.size() << " prototypes, " << entryPoints.typedefs.size()
              << " typedefs, " << read.stubs.size() << " stubs; quorvi-classic's warnings:\n"
              << (warnings.empty() ? "(none)\n" : warnings);
}

// The loader's prefix in upper case, that of its macros.
std::string upperCase(const std::string& prefix)
{
    std::string upper;
    for (char c : prefix)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

TEST_P(WindowSystemLoader, CompilesEverywhereAndDefinesOnlyItsOwnNames)
{
    const WindowSystemHeader& header = GetParam();
    if (std::string missing = missingFor(header); !missing.empty())
        GTEST_SKIP() << missing;
    std::string warnings;
    const std::string dir = generated(header, warnings);
    int compiled = 0;
    const std::string loader = header.loader;
    for (const Compiler& compiler : kCompilers) {
        if (compiler.platform != Platform::Linux || std::string(compiler.command).empty())
            continue;
        for (const std::string& file : {loader, loader + "_probe"}) {
            SCOPED_TRACE(std::string(compiler.command) + " " + compiler.language + " " + file);
            std::string errors;
            const std::string command = std::string("'") + compiler.command + "' " + compiler.language +
                                        " -Wall -Wextra -Wpedantic -Werror -I'" MINIMAL_SDL_DIR "' -c " + file +
                                        ".c -o " + file + ".o";
            ASSERT_EQ(runIn(dir, command, errors), 0) << errors.substr(0, 3000);
            if (!std::string(NM).empty()) {
                EXPECT_EQ(foreignSymbols(compiler, dir + "/" + file + ".o", header.prefix, upperCase(header.prefix)),
                          "");
            }
            ++compiled;
        }
    }
    if (compiled == 0)
        GTEST_SKIP() << "no C compiler found";

    // The prototypes' macro would make the extension header declare each
    // entry point as a function, whose name is the loader's macro.
    std::string errors;
    EXPECT_NE(runIn(dir, std::string("'") + C_COMPILER + "' -D" + header.prototypesMacro + " -I'" MINIMAL_SDL_DIR +
                             "' -c " + loader + ".c -o refused.o",
                    errors),
              0);
    EXPECT_NE(firstErrorLine(errors).find(std::string(header.prototypesMacro) + " is defined"), std::string::npos)
        << errors;
}

// The doubles (double/egl_double_check.c, double/glx_double_check.c): the
// loader and companion that quorvi writes, run against a played EGL or GLX
// behind the check's own SDL_GL_GetProcAddress, which records its lookups
// (recorded_lookups.c), with the recording missing handler and SDL_LogError
// of probe_missing_calls.c.
TEST(WindowSystemDouble, LoaderAndCompanionWorkAgainstAPlayedDriver)
{
    const struct {
        const char* command;
        const char* loader;
        const char* check;
        std::vector<std::string> headers;
    } cases[] = {
        {"egl /usr/include/EGL/egl.h /usr/include/EGL/eglext.h -e EGL_VERSION_1_5,EGL_KHR_fence_sync,"
         "EGL_KHR_image_base,EGL_EXT_platform_base,EGL_ANDROID_native_fence_sync",
         "quorvi_egl", DOUBLE_DIR "/egl_double_check.c", {"/usr/include/EGL/egl.h", "/usr/include/EGL/eglext.h"}},
        {"glx /usr/include/GL/glxext.h -e GLX_VERSION_1_3,GLX_ARB_create_context,GLX_MESA_query_renderer,"
         "GLX_NV_delay_before_swap",
         "quorvi_glx", DOUBLE_DIR "/glx_double_check.c", {"/usr/include/GL/glxext.h"}},
    };
    if (std::string(GCC).empty())
        GTEST_SKIP() << "no gcc";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loader);
        bool present = true;
        for (const std::string& header : c.headers)
            present = present && fs::is_regular_file(header);
        if (!present) {
            std::cout << "SKIPPED: the system's headers of " << c.loader << " are missing\n";
            continue;
        }
        const std::string dir = makeScratchDirectory();
        std::string errors;
        const QuorviRun quorvi = runQuorvi(std::string(c.command) + " --probe", dir);
        ASSERT_EQ(quorvi.status, 0) << quorvi.messages;
        const std::string loader = c.loader;
        const std::string sources = loader + ".c " + loader + "_probe.c '" + c.check + "' '" DOUBLE_DIR
                                    "/recorded_lookups.c' '" DOUBLE_DIR "/probe_missing_calls.c'";
        ASSERT_EQ(runIn(dir, "'" GCC "' -std=c99 -Wall -Wextra -Werror -I. -I'" DOUBLE_DIR "' -I'" MINIMAL_SDL_DIR "' " +
                                 sources + " -o check",
                        errors),
                  0)
            << errors;
        EXPECT_EQ(runIn(dir, "./check > checks.txt", errors), 0) << readFile(dir + "/checks.txt");
        EXPECT_NE(readFile(dir + "/checks.txt").find("all checks passed"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, WindowSystemLoader, ::testing::ValuesIn(windowSystemHeaders()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
