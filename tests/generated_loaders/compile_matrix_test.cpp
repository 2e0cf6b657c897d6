// The generated loaders for the registry's own headers, compiled by every
// compiler a user may take to them: gcc and clang as C99 and C11, g++ and
// clang++ as C++17 on Linux with the real SDL2 headers, and the i686 mingw-w64
// compilers with Windows' own headers. Warnings are errors. Each probe
// companion is compiled beside its loader the same ways.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compilers.h"
#include "gl_probe_profile.h"
#include "gl_profile.h"
#include "loader_compile_options.h"
#include "object_symbols.h"
#include "program_run.h"
#include "converted_headers.h"
#include "real_header_checks.h"
#include "wgl_probe_profile.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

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

LoaderApi apiOf(const Loader& loader)
{
    return isGl(loader) ? LoaderApi::Gl : LoaderApi::Wgl;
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

// A new folder that holds the loader beside the header it includes (the
// header as the user has it, whatever the generator read); with the options
// that compile a source in it.
struct LoaderFolder {
    fs::path folder;
    std::string options;
};

LoaderFolder writeLoader(const Compiler& compiler, const ProgramRun& run, const VariantProfile& profile,
                         const std::string& headerPath, const std::string& includedAs)
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::create_symlink(headerPath, folder / includedAs);
    writeFile((folder / profile.headerFileName).string(), *run.header);
    writeFile((folder / profile.sourceFileName).string(), *run.source);
    return {folder, loaderCompileOptions(compiler, &profile == &glProfile ? LoaderApi::Gl : LoaderApi::Wgl,
                                         folder.string())};
}

// Compiles the generated loader; returns the compiler's messages, empty on success.
std::string compileLoader(const Compiler& compiler, const ProgramRun& run, const VariantProfile& profile,
                          const std::string& headerPath, const std::string& includedAs)
{
    const LoaderFolder at = writeLoader(compiler, run, profile, headerPath, includedAs);
    return compileQuietly(compiler.command, (at.folder / profile.sourceFileName).string(), at.options);
}

class LoaderCompileMatrix : public ::testing::TestWithParam<Row> {};

TEST_P(LoaderCompileMatrix, CompilesWithoutWarnings)
{
    const Row& row = GetParam();
    const std::string missing = missingTools(*row.compiler, apiOf(*row.loader));
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const std::string path = std::string(row.loader->folder) + "/" + row.loader->header + ".h";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not there: the registry headers are optional";

    const std::string header = readFile(path);
    ProgramRun run = runProgram(row.loader->program, {header, wantedListFor(row, header), ""}, *row.loader->profile);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);
    EXPECT_EQ(compileLoader(*row.compiler, run, *row.loader->profile, path, row.loader->includedAs), "");
}

INSTANTIATE_TEST_SUITE_P(Registry, LoaderCompileMatrix, ::testing::ValuesIn(allRows()), rowName);

// Today's headers and the classic ones through quorvi-classic, every block.
// On Linux the entry points that the system's gl.h declares as functions are
// left out with --skip-declared-in; Windows' gl.h stops at 1.1, so the mingw
// rows take everything.
struct ConvertedRow {
    const Compiler* compiler;
    const ConvertedHeader* header;
};

void PrintTo(const ConvertedRow& row, std::ostream* out)
{
    *out << row.compiler->name << " " << row.header->name;
}

std::vector<ConvertedRow> convertedRows()
{
    std::vector<ConvertedRow> rows;
    for (const Compiler& compiler : kCompilers)
        for (const ConvertedHeader& header : convertedHeaders())
            rows.push_back({&compiler, &header});
    return rows;
}

class ConvertedLoaderCompileMatrix : public ::testing::TestWithParam<ConvertedRow> {};

TEST_P(ConvertedLoaderCompileMatrix, CompilesWithoutWarnings)
{
    const ConvertedRow& row = GetParam();
    std::string missing = missingFor(*row.header);
    if (missing.empty())
        missing = missingTools(*row.compiler, row.header->wgl ? LoaderApi::Wgl : LoaderApi::Gl);
    if (!missing.empty())
        GTEST_SKIP() << missing;

    const bool skipSystemDeclarations = row.compiler->platform == Platform::Linux && !row.header->wgl;
    const Conversion classic =
        convert(row.header->path, skipSystemDeclarations ? std::string("--skip-declared-in '") + kSystemGlH + "'" : "");
    ASSERT_EQ(classic.status, 0) << classic.warnings;
    const VariantProfile& profile = profileOf(*row.header);
    const ProgramRun run = runProgram(generatorOf(*row.header), {classic.output, std::nullopt, ""}, profile);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.header && run.source);
    EXPECT_EQ(compileLoader(*row.compiler, run, profile, row.header->path,
                            row.header->wgl ? "GL/wglext.h" : "GL/glext.h"),
              "");
}

INSTANTIATE_TEST_SUITE_P(Converted, ConvertedLoaderCompileMatrix, ::testing::ValuesIn(convertedRows()),
                         [](const auto& info) {
                             return std::string(info.param.compiler->name) + "_" + info.param.header->name;
                         });

// The probe companions, compiled beside their loaders: every block, the small
// list, and no block at all (a wanted name that matches none: a warning, and
// a companion of empty tables and functions).
enum class Wanted { Everything, SmallList, Nothing };

struct CompanionRow {
    const Compiler* compiler;
    const Loader* loader;
    Wanted wanted;
};

const char* wantedName(Wanted wanted)
{
    return wanted == Wanted::Everything ? "everything" : wanted == Wanted::SmallList ? "small_list" : "no_block";
}

void PrintTo(const CompanionRow& row, std::ostream* out)
{
    *out << row.compiler->name << " " << row.loader->header << " " << wantedName(row.wanted);
}

std::vector<CompanionRow> companionRows()
{
    std::vector<CompanionRow> rows;
    for (const Compiler& compiler : kCompilers)
        for (const Loader& loader : kLoaders)
            for (Wanted wanted : {Wanted::Everything, Wanted::SmallList, Wanted::Nothing})
                rows.push_back({&compiler, &loader, wanted});
    return rows;
}

std::optional<std::string> companionWantedList(const CompanionRow& row, const std::string& header)
{
    if (row.wanted == Wanted::Nothing)
        return std::string(isGl(*row.loader) ? "GL_" : "WGL_") + "no_block_of_this_name\n";
    const Row loaderRow = {row.compiler, row.loader, row.wanted == Wanted::Everything};
    return wantedListFor(loaderRow, header);
}

class CompanionCompileMatrix : public ::testing::TestWithParam<CompanionRow> {};

TEST_P(CompanionCompileMatrix, CompilesBesideTheLoaderWithoutWarningsAndDefinesOnlyItsOwnNames)
{
    const CompanionRow& row = GetParam();
    const bool gl = isGl(*row.loader);
    const std::string missing = missingTools(*row.compiler, apiOf(*row.loader));
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const std::string path = std::string(row.loader->folder) + "/" + row.loader->header + ".h";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not there: the registry headers are optional";

    const std::string header = readFile(path);
    const ProgramInput input = {header, companionWantedList(row, header), ""};
    const VariantProfile& probeProfile = gl ? glProbeProfile : wglProbeProfile;
    const ProgramRun loaderRun = runProgram(row.loader->program, input, *row.loader->profile);
    const ProgramRun probeRun = runProgram(gl ? QUORVIGEN_PROBE : SALDRINGEN_PROBE, input, probeProfile);
    ASSERT_EQ(probeRun.status, 0) << probeRun.errors;
    ASSERT_TRUE(loaderRun.header && loaderRun.source && probeRun.header && probeRun.source);
    EXPECT_EQ(row.wanted == Wanted::Nothing, probeRun.errors.find("no_block_of_this_name") != std::string::npos)
        << probeRun.errors;

    const LoaderFolder at = writeLoader(*row.compiler, loaderRun, *row.loader->profile, path, row.loader->includedAs);
    const std::string source = (at.folder / probeProfile.sourceFileName).string();
    writeFile((at.folder / probeProfile.headerFileName).string(), *probeRun.header);
    writeFile(source, *probeRun.source);
    const std::string messages = compileQuietly(row.compiler->command, source, at.options);
    ASSERT_EQ(messages, "");
    const std::string nm = row.compiler->platform == Platform::Windows ? MINGW_NM : NM;
    if (nm.empty())
        return;  // the compile is what counts; the names are checked where nm is found (Debian: binutils)
    EXPECT_EQ(foreignSymbols(*row.compiler, source + ".o", gl ? "quorvi_" : "saldrin_", gl ? "QUORVI_" : "SALDRIN_"),
              "");
}

INSTANTIATE_TEST_SUITE_P(Registry, CompanionCompileMatrix, ::testing::ValuesIn(companionRows()),
                         [](const auto& info) {
                             std::string name = std::string(info.param.compiler->name) + "_" +
                                                info.param.loader->header + "_" + wantedName(info.param.wanted);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace
