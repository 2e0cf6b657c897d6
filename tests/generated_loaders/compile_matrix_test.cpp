// The generated loaders for the registry's own headers, compiled by every
// compiler a user may take to them: gcc and clang as C99 and C11, g++ and
// clang++ as C++17 on Linux with the real SDL2 headers, and the i686 mingw-w64
// compilers with Windows' own headers. Warnings are errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gl_profile.h"
#include "program_run.h"
#include "real_header_checks.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

enum class Platform { Linux, Windows };

struct Compiler {
    const char* name;      // part of the test name
    const char* command;   // empty when the compiler was not found at configure time
    const char* language;  // options that pick the language and its standard
    Platform platform;
};

const Compiler kCompilers[] = {
    {"gcc_c99", GCC, "-x c -std=c99", Platform::Linux},
    {"gcc_c11", GCC, "-x c -std=c11", Platform::Linux},
    {"clang_c99", CLANG, "-x c -std=c99", Platform::Linux},
    {"clang_c11", CLANG, "-x c -std=c11", Platform::Linux},
    {"gxx_cxx17", GXX, "-x c++ -std=c++17", Platform::Linux},
    {"clangxx_cxx17", CLANGXX, "-x c++ -std=c++17", Platform::Linux},
    {"mingw_gcc_c99", MINGW_GCC, "-x c -std=c99", Platform::Windows},
    {"mingw_gcc_c11", MINGW_GCC, "-x c -std=c11", Platform::Windows},
    {"mingw_gxx_cxx17", MINGW_GXX, "-x c++ -std=c++17", Platform::Windows},
};

struct Loader {
    const char* header;  // in folder, without ".h"
    const char* folder;
    const char* program;
    const VariantProfile* profile;
    const char* includedAs;  // the name the generated header includes it by
    const char* smallList;
};

const Loader kLoaders[] = {
    // The project's own headers, so that every clone compiles something.
    {"glext_sample", PROJECT_DIR "/examples/gl", QUORVIGEN, &glProfile, "GL/glext.h", "GL_EXT_framebuffer_object\n"},
    {"wglext_buffer_region", PROJECT_DIR "/tests/generated_loaders/double", SALDRINGEN, &wglProfile, "GL/wglext.h",
     "WGL_ARB_buffer_region\n"},
    {"glext-v34", SHARED_HEADERS, QUORVIGEN, &glProfile, "GL/glext.h",
     "GL_EXT_framebuffer_object\nGL_ARB_vertex_buffer_object\nGL_ARB_shader_objects\n"},
    {"glext-v85", SHARED_HEADERS, QUORVIGEN, &glProfile, "GL/glext.h",
     "GL_EXT_framebuffer_object\nGL_ARB_vertex_buffer_object\nGL_ARB_shader_objects\n"},
    {"wglext-v17", SHARED_HEADERS, SALDRINGEN, &wglProfile, "GL/wglext.h",
     "WGL_ARB_pixel_format\nWGL_ARB_pbuffer\nWGL_ARB_buffer_region\n"},
    {"wglext-v25", SHARED_HEADERS, SALDRINGEN, &wglProfile, "GL/wglext.h",
     "WGL_ARB_pixel_format\nWGL_ARB_pbuffer\nWGL_EXT_swap_control\n"},
};

struct Row {
    const Compiler* compiler;
    const Loader* loader;
    bool everything;  // every block of the header, or the loader's small list
};

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (const Compiler& compiler : kCompilers)
        for (const Loader& loader : kLoaders)
            for (bool everything : {true, false})
                rows.push_back({&compiler, &loader, everything});
    return rows;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.compiler->name << " " << row.loader->header << (row.everything ? " everything" : " small list");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name = std::string(info.param.compiler->name) + "_" + info.param.loader->header +
                       (info.param.everything ? "_everything" : "_small_list");
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

bool isGl(const Loader& loader)
{
    return loader.profile == &glProfile;
}

// Mesa's GL/gl.h declares the entry points of these blocks as functions, so a
// pointer variable of the same name cannot be declared beside it: on Linux,
// "everything" leaves these blocks out. Windows' gl.h stops at 1.1, so there
// the loader is compiled without any wanted list.
const std::set<std::string> kDeclaredBySystemGlH = {
    "GL_VERSION_1_2", "GL_VERSION_1_2_DEPRECATED", "GL_VERSION_1_3", "GL_VERSION_1_3_DEPRECATED",
    "GL_ARB_imaging", "GL_ARB_imaging_DEPRECATED", "GL_ARB_multitexture", "GL_ATI_blend_equation_separate",
};

std::optional<std::string> wantedListFor(const Row& row, const std::string& header)
{
    if (!row.everything)
        return std::string(row.loader->smallList);
    if (row.compiler->platform == Platform::Windows || !isGl(*row.loader))
        return std::nullopt;
    std::string wanted;
    for (const std::string& name : blockNames(header, "GL_"))
        if (kDeclaredBySystemGlH.count(name) == 0)
            wanted += name + "\n";
    return wanted;
}

// The include options besides the folder that holds the loader and the
// registry header. mingw has Windows' headers but no SDL: the minimal SDL.h,
// copied into the loader's folder, stands in. Linux has the real SDL2 headers
// but no windows.h, so the WGL loader gets the project's minimal one there; it
// needs WIN32, which the real SDL headers take to mean a Windows build, so the
// minimal SDL.h stands in for them in that case too.
std::string platformOptions(const Row& row, const std::string& folder)
{
    const bool realSdl = row.compiler->platform == Platform::Linux && isGl(*row.loader);
    if (!realSdl)
        fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", fs::path(folder) / "SDL.h");
    if (row.compiler->platform == Platform::Windows)
        return "";
    if (realSdl)
        return "-I'" SDL2_INCLUDE_DIR "'";
    return "-DWIN32 -I'" MINIMAL_WINDOWS_DIR "'";
}

class LoaderCompileMatrix : public ::testing::TestWithParam<Row> {};

TEST_P(LoaderCompileMatrix, CompilesWithoutWarnings)
{
    const Row& row = GetParam();
    if (std::string(row.compiler->command).empty())
        GTEST_SKIP() << row.compiler->name << ": the compiler was not found (Debian: clang, g++-mingw-w64-i686, "
                     << "gcc-mingw-w64-i686)";
    if (row.compiler->platform == Platform::Linux && isGl(*row.loader) && std::string(SDL2_INCLUDE_DIR).empty())
        GTEST_SKIP() << "no SDL2 headers (Debian: libsdl2-dev)";
    if (row.compiler->platform == Platform::Linux && !fs::exists("/usr/include/GL/gl.h"))
        GTEST_SKIP() << "no system GL/gl.h (Debian: libgl-dev)";
    const std::string path = std::string(row.loader->folder) + "/" + row.loader->header + ".h";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not there: the registry headers are optional";

    const std::string header = readFile(path);
    ProgramRun run = runProgram(row.loader->program, {header, wantedListFor(row, header), ""}, *row.loader->profile);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);

    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::create_symlink(path, folder / row.loader->includedAs);
    writeFile((folder / row.loader->profile->headerFileName).string(), *run.header);
    writeFile((folder / row.loader->profile->sourceFileName).string(), *run.source);
    const std::string options = std::string(row.compiler->language) + " -I'" + folder.string() + "' " +
                                platformOptions(row, folder.string());
    EXPECT_EQ(compileQuietly(row.compiler->command, (folder / row.loader->profile->sourceFileName).string(), options),
              "");
}

INSTANTIATE_TEST_SUITE_P(Registry, LoaderCompileMatrix, ::testing::ValuesIn(allRows()), rowName);

}  // namespace
