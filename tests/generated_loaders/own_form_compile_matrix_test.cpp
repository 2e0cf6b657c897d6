// quorvi's own form of the loader, written by the quorvi command from the
// real headers a user has (Debian's glext.h with every block and GL 3.3,
// without --skip-declared-in; mingw-w64's wglext.h; Debian's GL ES headers),
// and its probe companion, compiled by every compiler of compilers.h with
// -Wall -Wextra -Wpedantic -Werror: the form claims ISO C99 and C11, which
// the classic form's cast of SDL_GL_GetProcAddress's void * is not, and no
// clash with the system's gl.h. Each object defines only names of the
// loader's own prefixes, so that none can take the place of a GL library's
// function at link time.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "compilers.h"
#include "loader_compile_options.h"
#include "object_symbols.h"
#include "program_run.h"
#include "quorvi_run.h"
#include "real_header_checks.h"

namespace fs = std::filesystem;

namespace {

struct OwnFormLoader {
    const char* name;  // part of the test name
    LoaderApi api;
    std::vector<std::string> headers;  // as quorvi reads them, in order
    const char* options;               // quorvi's, besides the headers
    const char* includedAs;            // the name the loader includes the header by; "" for GL ES
    const char* source;                // the loader's source, without ".c"
    const char* probeSource;           // the companion's, also the name of its probe function
    const char* lower;        // the prefixes of every name the objects define
    const char* upper;
    const char* somePointer;  // a pointer the loader defines, so that an empty object cannot pass
    const char* prototypes;   // the macro its header refuses
    const char* refusal;      // how the refusal's message begins
};

std::string inMingwGl(const char* file)
{
    return std::string(MINGW_GL_DIR).empty() ? "" : std::string(MINGW_GL_DIR) + "/" + file;
}

const std::vector<OwnFormLoader>& ownFormLoaders()
{
    const std::string glext = "/usr/include/GL/glext.h";
    const std::string gl2 = "/usr/include/GLES2/gl2.h", gl2ext = "/usr/include/GLES2/gl2ext.h";
    const std::string gl32 = "/usr/include/GLES3/gl32.h";
    static const std::vector<OwnFormLoader> loaders = {
        {"debian_glext_everything", LoaderApi::Gl, {glext}, "", "GL/glext.h", "quorvi", "quorvi_probe", "quorvi_",
         "QUORVI_", "quorvi_glGenBuffers", "GL_GLEXT_PROTOTYPES", "quorvi.h: GL_GLEXT_PROTOTYPES is defined"},
        {"debian_glext_gl33", LoaderApi::Gl, {glext}, "--gl-version 3.3", "GL/glext.h", "quorvi", "quorvi_probe",
         "quorvi_", "QUORVI_", "quorvi_glGenVertexArrays", "GL_GLEXT_PROTOTYPES", "quorvi.h: GL_GLEXT_PROTOTYPES is defined"},
        {"mingw_wglext", LoaderApi::Wgl, {inMingwGl("wglext.h")}, "", "GL/wglext.h", "saldrin", "saldrin_probe",
         "saldrin_", "SALDRIN_", "saldrin_wglGetExtensionsStringARB", "WGL_WGLEXT_PROTOTYPES",
         "saldrin.h: WGL_WGLEXT_PROTOTYPES is defined"},
        {"gl2_gl2ext", LoaderApi::Es, {gl2, gl2ext}, "", "", "quorvi_es", "quorvi_es_probe", "quorvi_es_",
         "QUORVI_ES_", "quorvi_es_glGenBuffers", "GL_GLEXT_PROTOTYPES",
         "quorvi_es.h declares the GL ES entry points itself: do not define GL_GLEXT_PROTOTYPES"},
        {"gl32_gl2ext", LoaderApi::Es, {gl32, gl2ext}, "", "", "quorvi_es", "quorvi_es_probe", "quorvi_es_",
         "QUORVI_ES_", "quorvi_es_glDispatchCompute", "GL_GLEXT_PROTOTYPES",
         "quorvi_es.h declares the GL ES entry points itself: do not define GL_GLEXT_PROTOTYPES"},
    };
    return loaders;
}

const char* commandOf(LoaderApi api)
{
    return api == LoaderApi::Gl ? "gl" : api == LoaderApi::Wgl ? "wgl" : "gles";
}

struct OwnFormRow {
    const Compiler* compiler;
    const OwnFormLoader* loader;
};

void PrintTo(const OwnFormRow& row, std::ostream* out)
{
    *out << row.compiler->name << " " << row.loader->name;
}

std::vector<OwnFormRow> ownFormRows()
{
    std::vector<OwnFormRow> rows;
    for (const Compiler& compiler : kCompilers)
        for (const OwnFormLoader& loader : ownFormLoaders())
            rows.push_back({&compiler, &loader});
    return rows;
}

// Why the row cannot run here, or empty when it can.
std::string missingForRow(const OwnFormRow& row)
{
    for (const std::string& header : row.loader->headers)
        if (header.empty() || !fs::exists(header))
            return (header.empty() ? std::string("mingw-w64's GL folder") : header) +
                   " is not there (Debian: libgl-dev, libgles-dev, mingw-w64-common)";
    const std::string missing = missingTools(*row.compiler, row.loader->api);
    if (!missing.empty())
        return missing;
    if (std::string(row.compiler->platform == Platform::Windows ? MINGW_NM : NM).empty())
        return "nm was not found (Debian: binutils, binutils-mingw-w64-i686)";
    return "";
}

// quorvi's loader and companion of the row in a new folder, and the options
// that compile them; the folder is empty when quorvi failed. extra: more of
// quorvi's options.
std::string writeOwnFormLoader(const OwnFormRow& row, std::string& options, const std::string& extra = "")
{
    const OwnFormLoader& loader = *row.loader;
    const std::string folder = makeScratchDirectory();
    std::string arguments = commandOf(loader.api);
    for (const std::string& header : loader.headers)
        arguments += " '" + header + "'";
    const QuorviRun quorvi = runQuorvi(arguments + " " + loader.options + " --probe " + extra, folder);
    EXPECT_EQ(quorvi.status, 0) << quorvi.messages;
    if (quorvi.status != 0)
        return "";
    // The header the loader includes, as the user has it, ahead of any other
    // of its name on the include path (mingw's own GL/glext.h).
    if (*loader.includedAs != '\0') {
        fs::create_directories(fs::path(folder) / "GL");
        fs::create_symlink(loader.headers.front(), fs::path(folder) / loader.includedAs);
    }
    options = loaderCompileOptions(*row.compiler, loader.api, folder) + " -Wpedantic";
    return folder;
}

class OwnFormCompileMatrix : public ::testing::TestWithParam<OwnFormRow> {};

TEST_P(OwnFormCompileMatrix, LoaderAndCompanionCompilePedanticAndDefineOnlyTheirOwnNames)
{
    const OwnFormRow& row = GetParam();
    const OwnFormLoader& loader = *row.loader;
    const std::string missing = missingForRow(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;

    std::string options;
    const std::string folder = writeOwnFormLoader(row, options);
    ASSERT_FALSE(folder.empty());

    for (const char* file : {loader.source, loader.probeSource}) {
        SCOPED_TRACE(file);
        const std::string source = folder + "/" + file + ".c";
        ASSERT_EQ(compileQuietly(row.compiler->command, source, options), "");
        EXPECT_EQ(foreignSymbols(*row.compiler, source + ".o", loader.lower, loader.upper), "");
    }
    const SymbolTable loaderSymbols =
        symbolsOf(*row.compiler, folder + "/" + loader.source + ".c.o", "-g --defined-only");
    EXPECT_EQ(loaderSymbols.types.count(loader.somePointer), 1u) << loader.somePointer << " is not defined";
    const SymbolTable probeSymbols =
        symbolsOf(*row.compiler, folder + "/" + loader.probeSource + ".c.o", "-g --defined-only");
    EXPECT_EQ(probeSymbols.types.count(loader.probeSource), 1u) << loader.probeSource << "() is not defined";
}

std::string ownFormRowName(const ::testing::TestParamInfo<OwnFormRow>& info)
{
    return std::string(info.param.compiler->name) + "_" + info.param.loader->name;
}

INSTANTIATE_TEST_SUITE_P(RealHeaders, OwnFormCompileMatrix, ::testing::ValuesIn(ownFormRows()), ownFormRowName);

// A header read after the loader's with the prototypes macro defined would
// declare the entry points as functions under the names the loader's macros
// give its pointers; the refusal must be the first thing the user reads, not
// the conflicting declarations that follow it.
class OwnFormPrototypesRefused : public ::testing::TestWithParam<OwnFormRow> {};

TEST_P(OwnFormPrototypesRefused, DefiningThePrototypesMacroIsTheFirstError)
{
    const OwnFormRow& row = GetParam();
    const std::string missing = missingForRow(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    std::string options;
    const std::string folder = writeOwnFormLoader(row, options);
    ASSERT_FALSE(folder.empty());
    for (const char* header : {row.loader->source, row.loader->probeSource}) {
        SCOPED_TRACE(header);
        const std::string source = folder + "/program_" + header + ".c";
        writeFile(source, std::string("#define ") + row.loader->prototypes + "\n#include \"" + header + ".h\"\n");
        const std::string messages = compileQuietly(row.compiler->command, source, options);
        EXPECT_NE(firstErrorLine(messages).find(row.loader->refusal), std::string::npos) << messages.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(RealHeaders, OwnFormPrototypesRefused, ::testing::ValuesIn(ownFormRows()), ownFormRowName);

// The debug form (--debug) of the GL and GL ES rows: the loader, its
// companion and a program that calls an entry point compile pedantic with
// QUORVI_DEBUG and without it. With it the loader defines the wrappers;
// without it the objects define what the plain loader's define, no more.
std::vector<OwnFormRow> debugFormRows()
{
    std::vector<OwnFormRow> rows;
    for (const OwnFormRow& row : ownFormRows())
        if (row.loader->api != LoaderApi::Wgl)
            rows.push_back(row);
    return rows;
}

std::set<std::string> definedNames(const Compiler& compiler, const std::string& object)
{
    std::set<std::string> names;
    for (const auto& entry : symbolsOf(compiler, object, "-g --defined-only").types)
        names.insert(entry.first);
    return names;
}

// Whether the table has the function, also as i686 Windows decorates a
// function of the stdcall convention ("name@8").
bool hasFunction(const SymbolTable& table, const std::string& name)
{
    const auto found = table.types.lower_bound(name);
    return found != table.types.end() && found->first.compare(0, name.size(), name) == 0 &&
           (found->first.size() == name.size() || found->first[name.size()] == '@');
}

class OwnFormDebugCompileMatrix : public ::testing::TestWithParam<OwnFormRow> {};

TEST_P(OwnFormDebugCompileMatrix, CompilesPedanticWithAndWithoutQuorviDebugAndWithoutItIsThePlainLoader)
{
    const OwnFormRow& row = GetParam();
    const OwnFormLoader& loader = *row.loader;
    const std::string missing = missingForRow(row);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    std::string options, plainOptions;
    const std::string folder = writeOwnFormLoader(row, options, "--debug");
    const std::string plainFolder = writeOwnFormLoader(row, plainOptions);
    ASSERT_FALSE(folder.empty());
    ASSERT_FALSE(plainFolder.empty());
    // glGenBuffers is in every row's loader.
    const std::string entryPoint = "glGenBuffers";
    writeFile(folder + "/caller.c", "#include \"" + std::string(loader.source) + ".h\"\n" +
                                        "void caller(void);\nvoid caller(void)\n{\n\t" + entryPoint + "(0, 0);\n}\n");
    for (const char* file : {loader.source, loader.probeSource, "caller"}) {
        for (const bool debug : {true, false}) {
            SCOPED_TRACE(std::string(file) + (debug ? " with QUORVI_DEBUG" : " without QUORVI_DEBUG"));
            const std::string source = folder + "/" + (debug ? "debug_" : "plain_") + file + ".c";
            writeFile(source, std::string(debug ? "#define QUORVI_DEBUG\n" : "") + "#include \"" + file + ".c\"\n");
            ASSERT_EQ(compileQuietly(row.compiler->command, source, options), "");
            if (std::string(file) != "caller") {
                EXPECT_EQ(foreignSymbols(*row.compiler, source + ".o", loader.lower, loader.upper), "");
            }
        }
    }
    const std::string wrapper = std::string(loader.lower) + "debug_" + entryPoint;
    const SymbolTable debugSymbols =
        symbolsOf(*row.compiler, folder + "/debug_" + loader.source + ".c.o", "-g --defined-only");
    EXPECT_TRUE(hasFunction(debugSymbols, wrapper)) << wrapper << " is not defined";
    EXPECT_TRUE(hasFunction(debugSymbols, std::string(loader.lower) + "set_debug_callbacks"));
    const SymbolTable debugCaller = symbolsOf(*row.compiler, folder + "/debug_caller.c.o", "-g --undefined-only");
    EXPECT_TRUE(hasFunction(debugCaller, wrapper)) << "a call by name does not reach " << wrapper;

    for (const char* file : {loader.source, loader.probeSource}) {
        SCOPED_TRACE(file);
        const std::string plainSource = plainFolder + "/" + file + ".c";
        ASSERT_EQ(compileQuietly(row.compiler->command, plainSource, plainOptions), "");
        EXPECT_EQ(definedNames(*row.compiler, folder + "/plain_" + file + ".c.o"),
                  definedNames(*row.compiler, plainSource + ".o"));
    }
}

INSTANTIATE_TEST_SUITE_P(RealHeaders, OwnFormDebugCompileMatrix, ::testing::ValuesIn(debugFormRows()), ownFormRowName);

}  // namespace
