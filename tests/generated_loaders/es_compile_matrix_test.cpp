// The GL ES loaders a user makes (gl2.h with gl2ext.h for GL ES 2.0, gl32.h
// with gl2ext.h for GL ES 3.2), with every block and with a small list, and
// their probe companions, compiled by every compiler of the GL matrix with
// warnings as errors: on Linux with the real SDL2 headers, with mingw-w64
// against Debian's GLES2, GLES3 and KHR folders through a private include
// folder of the build tree and the minimal SDL.h. The loader's object defines
// the wanted entry points' pointers and nothing else, the companion's only
// names of its own prefixes. On Linux a program that calls a core and an extension
// entry point through the loader, and includes SDL_opengles2.h after it,
// links with and without libGLESv2, its calls going to the loader's pointers
// (nm) and reaching the driver of an offscreen GL ES context; and a program
// that defines GL_GLEXT_PROTOTYPES is refused by the loader's header on every
// compiler.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "compilers.h"
#include "converted_headers.h"
#include "es_probe_profile.h"
#include "es_profile.h"
#include "header_entry_points.h"
#include "loader_compile_options.h"
#include "object_symbols.h"
#include "program_run.h"
#include "real_header_checks.h"

namespace fs = std::filesystem;

namespace {

struct EsLoader {
    const char* name;     // part of the test name
    const char* headers;  // the name of its set in esHeaderSets()
    const char* smallList;
};

const EsLoader kEsLoaders[] = {
    {"es20", "gl2_gl2ext", "GL_ES_VERSION_2_0\nGL_OES_mapbuffer\nGL_KHR_debug\n"},
    // No GL_ES_VERSION_2_0: a list may start at a later version.
    {"es32", "gl32_gl2ext",
     "GL_ES_VERSION_3_0\nGL_ES_VERSION_3_2\nGL_OES_mapbuffer\nGL_EXT_disjoint_timer_query\n"},
};

const EsHeaderSet& headerSetOf(const EsLoader& loader)
{
    for (const EsHeaderSet& set : esHeaderSets())
        if (std::string(set.name) == loader.headers)
            return set;
    throw std::logic_error(std::string("no GL ES header set ") + loader.headers);
}

struct EsRow {
    const Compiler* compiler;
    const EsLoader* loader;
    bool everything;  // every block, or the loader's small list
};

std::vector<EsRow> esRows(bool linuxOnly)
{
    std::vector<EsRow> rows;
    for (const Compiler& compiler : kCompilers)
        if (!linuxOnly || compiler.platform == Platform::Linux)
            for (const EsLoader& loader : kEsLoaders)
                for (bool everything : {true, false})
                    rows.push_back({&compiler, &loader, everything});
    return rows;
}

void PrintTo(const EsRow& row, std::ostream* out)
{
    *out << row.compiler->name << " " << row.loader->name << (row.everything ? " everything" : " small list");
}

std::string esRowName(const ::testing::TestParamInfo<EsRow>& info)
{
    return std::string(info.param.compiler->name) + "_" + info.param.loader->name +
           (info.param.everything ? "_everything" : "_small_list");
}

// Why a row cannot run here, or empty when it can.
std::string missingToolsFor(const EsRow& row)
{
    std::string missing = missingTools(*row.compiler, LoaderApi::Es);
    if (missing.empty())
        missing = missingFor(headerSetOf(*row.loader));
    if (!missing.empty())
        return missing;
    if (std::string(row.compiler->platform == Platform::Windows ? MINGW_NM : NM).empty())
        return "nm was not found (Debian: binutils, binutils-mingw-w64-i686)";
    return "";
}

std::optional<std::string> wantedListOf(const EsRow& row)
{
    return row.everything ? std::nullopt : std::optional<std::string>(row.loader->smallList);
}

// The entry points of the wanted blocks, as the tests' own reader finds them
// in the original headers: those the loader must hold a pointer for.
std::set<std::string> wantedEntryPoints(const EsRow& row)
{
    const HeaderEntryPoints original = readHeaderEntryPoints(concatenated(headerSetOf(*row.loader)));
    std::set<std::string> wantedBlocks;
    if (!row.everything)
        for (const std::string& line : linesOf(row.loader->smallList))
            wantedBlocks.insert(line);
    std::set<std::string> names;
    for (const Prototype& prototype : original.prototypes)
        if (row.everything || wantedBlocks.count(prototype.block) != 0)
            names.insert(prototype.name);
    return names;
}

// A new folder holding the loader, and the options that compile a source in it.
struct EsLoaderFolder {
    std::string folder;
    std::string options;
};

EsLoaderFolder writeEsLoader(const EsRow& row)
{
    const Conversion classic = convert(headerSetOf(*row.loader).paths, "");
    EXPECT_EQ(classic.status, 0) << classic.warnings;
    const ProgramRun run = runProgram(QUORVIGEN_ES, {classic.output, wantedListOf(row), ""}, esProfile);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    if (!run.header || !run.source)
        return {"", ""};
    const std::string folder = makeScratchDirectory();
    writeFile(folder + "/quorvi_es.h", *run.header);
    writeFile(folder + "/quorvi_es.c", *run.source);
    return {folder, loaderCompileOptions(*row.compiler, LoaderApi::Es, folder)};
}

// The names in either set but not both, one a line with the side it is on.
std::string setDifference(const std::set<std::string>& expected, const std::set<std::string>& actual)
{
    std::string text;
    for (const std::string& name : expected)
        if (actual.count(name) == 0)
            text += "missing: " + name + "\n";
    for (const std::string& name : actual)
        if (expected.count(name) == 0)
            text += "unexpected: " + name + "\n";
    return text;
}

class EsLoaderCompileMatrix : public ::testing::TestWithParam<EsRow> {};

TEST_P(EsLoaderCompileMatrix, CompilesWithoutWarningsAndDefinesOnlyTheWantedPointers)
{
    const EsRow& row = GetParam();
    const std::string missing = missingToolsFor(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const EsLoaderFolder at = writeEsLoader(row);
    ASSERT_FALSE(at.folder.empty());
    const std::string source = at.folder + "/quorvi_es.c";
    ASSERT_EQ(compileQuietly(row.compiler->command, source, at.options), "");

    const SymbolTable defined = symbolsOf(*row.compiler, source + ".o", "-g --defined-only");
    ASSERT_EQ(defined.failure, "");
    std::set<std::string> names;
    for (const auto& [name, type] : defined.types)
        names.insert(name);
    const std::set<std::string> expected = wantedEntryPoints(row);
    EXPECT_EQ(setDifference(expected, names), "");
    EXPECT_GT(expected.size(), 10u);
}

// The probe companion of the same headers and list, beside its loader:
// every external name it defines begins with its own prefixes.
TEST_P(EsLoaderCompileMatrix, TheProbeCompanionCompilesBesideItAndDefinesOnlyItsOwnNames)
{
    const EsRow& row = GetParam();
    const std::string missing = missingToolsFor(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const EsLoaderFolder at = writeEsLoader(row);
    ASSERT_FALSE(at.folder.empty());
    const Conversion classic = convert(headerSetOf(*row.loader).paths, "");
    const ProgramRun probe = runProgram(QUORVIGEN_ES_PROBE, {classic.output, wantedListOf(row), ""}, esProbeProfile);
    ASSERT_EQ(probe.status, 0) << probe.errors;
    ASSERT_TRUE(probe.header && probe.source);
    writeFile(at.folder + "/quorvi_es_probe.h", *probe.header);
    const std::string source = at.folder + "/quorvi_es_probe.c";
    writeFile(source, *probe.source);
    ASSERT_EQ(compileQuietly(row.compiler->command, source, at.options), "");

    EXPECT_EQ(foreignSymbols(*row.compiler, source + ".o", "quorvi_es_", "QUORVI_ES_"), "");
    EXPECT_EQ(symbolsOf(*row.compiler, source + ".o", "-g --defined-only").types.count("quorvi_es_probe"), 1u);
}

INSTANTIATE_TEST_SUITE_P(GlEs, EsLoaderCompileMatrix, ::testing::ValuesIn(esRows(false)), esRowName);

// A program as a user writes it: the loader's header, then SDL's. With an
// argument it makes a GL ES context on SDL's offscreen driver and calls a core
// entry point and an extension's through the loader: each call must reach
// the driver, which alone can refuse glMapBufferOES when no buffer is bound.
// 77 when no context can be made here.
const char* const kProgram = R"(#include "quorvi_es.h"
#include <SDL.h>
#include <SDL_opengles2.h>
#include <stdio.h>

static int callThroughTheLoader(void)
{
    SDL_Window *window;
    SDL_GLContext context;
    int failed;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 77;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : NULL;
    if (context == NULL) {
        printf("no GL ES context: %s\n", SDL_GetError());
        return 77;
    }
    glDrawArrays(GL_TRIANGLES, 0, 0);
    failed = glGetError() != GL_NO_ERROR;
    failed |= glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES) != NULL;
    failed |= glGetError() != GL_INVALID_OPERATION;
    printf("%s\n", failed ? "a call did not reach the driver" : "both calls reached the driver");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return failed;
}

int main(int argc, char **argv)
{
    (void)argv;
    return argc > 1 ? callThroughTheLoader() : 0;
}
)";

class EsProgramLink : public ::testing::TestWithParam<EsRow> {};

TEST_P(EsProgramLink, LinksWithAndWithoutLibGlesv2AndCallsThroughTheLoader)
{
    const EsRow& row = GetParam();
    std::string missing = missingToolsFor(row);
    if (missing.empty() && (std::string(SDL2_LIBRARY).empty() || std::string(GLESV2_LIBRARY).empty()))
        missing = "no libSDL2 or libGLESv2 to link with (Debian: libsdl2-dev, libgles-dev)";
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const EsLoaderFolder at = writeEsLoader(row);
    ASSERT_FALSE(at.folder.empty());
    const std::string source = at.folder + "/program.c";
    writeFile(source, kProgram);
    ASSERT_EQ(compileQuietly(row.compiler->command, source, at.options), "");
    ASSERT_EQ(compileQuietly(row.compiler->command, at.folder + "/quorvi_es.c", at.options), "");

    // --no-as-needed: libGLESv2 stays in the program although it needs nothing of it.
    for (const std::string& gles : {std::string(), std::string(" -Wl,--no-as-needed '" GLESV2_LIBRARY "'")}) {
        SCOPED_TRACE(gles.empty() ? "without libGLESv2" : "with libGLESv2");
        const std::string program = at.folder + (gles.empty() ? "/program" : "/program_gles");
        const std::string line = "'" + std::string(row.compiler->command) + "' '" + source + ".o' '" + at.folder +
                                 "/quorvi_es.c.o' -o '" + program + "' '" SDL2_LIBRARY "'" + gles + " > '" +
                                 program + ".log' 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0) << line << "\n" << readFile(program + ".log");
        const SymbolTable symbols = symbolsOf(*row.compiler, program, "");
        ASSERT_EQ(symbols.failure, "");
        // The pointers are the program's own data; an undefined name or code
        // would be a call bound to a library's function.
        for (const char* name : {"glDrawArrays", "glMapBufferOES"}) {
            const auto found = symbols.types.find(name);
            EXPECT_TRUE(found != symbols.types.end() && found->second == 'D')
                << name << ": " << (found == symbols.types.end() ? std::string("not there") : std::string(1, found->second));
        }
        const int status = std::system(("'" + program + "' call > '" + program + ".out' 2>&1").c_str());
        const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (exitStatus == 77)
            std::cout << "not run: " << readFile(program + ".out");
        else
            EXPECT_EQ(exitStatus, 0) << readFile(program + ".out");
    }
}

// Both loaders hold glMapBufferOES only when GL_OES_mapbuffer is wanted: it is
// on both small lists. GL ES 3.2's small list has no glDrawArrays, so only
// its every-block loader links the program.
std::vector<EsRow> linkRows()
{
    std::vector<EsRow> rows;
    for (const EsRow& row : esRows(true))
        if (row.everything || std::string(row.loader->name) == "es20")
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(GlEs, EsProgramLink, ::testing::ValuesIn(linkRows()), esRowName);

class EsPrototypesRefused : public ::testing::TestWithParam<EsRow> {};

TEST_P(EsPrototypesRefused, DefiningGlGlextPrototypesIsAnError)
{
    const EsRow& row = GetParam();
    const std::string missing = missingToolsFor(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    const EsLoaderFolder at = writeEsLoader(row);
    ASSERT_FALSE(at.folder.empty());
    const std::string source = at.folder + "/program.c";
    writeFile(source, "#define GL_GLEXT_PROTOTYPES\n#include \"quorvi_es.h\"\n");
    // The refusal is the first error; what the prototypes then break follows it.
    const std::string messages = compileQuietly(row.compiler->command, source, at.options);
    EXPECT_NE(firstErrorLine(messages).find("quorvi_es.h declares the GL ES entry points itself: do not define GL_GLEXT_PROTOTYPES"),
              std::string::npos)
        << messages.substr(0, 2000);
}

// One loader and list is enough: the refusal stands before anything the list chooses.
std::vector<EsRow> refusalRows()
{
    std::vector<EsRow> rows;
    for (const EsRow& row : esRows(false))
        if (row.everything)
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(GlEs, EsPrototypesRefused, ::testing::ValuesIn(refusalRows()), esRowName);

}  // namespace
