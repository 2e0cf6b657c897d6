// The probe companions of double/probe_glext.h and double/probe_wglext.h,
// with their loaders, linked against the probe driver (double/probe_driver.c),
// which plays a context whose version and extensions the check program sets;
// the GL companion of double/probe_providers_glext.h, whose entry points are
// in several blocks, against its own driver; and the GL ES companion of the
// system's GL ES headers against the GL ES driver (double/es_probe_driver.c).
// Built natively and with mingw-w64 (run under wine, where the stubs are
// __stdcall); the programs check the flags, the missing stubs and the lazy
// ones and say so on their output, and this test reads their verdict. The GL,
// WGL and GL ES checks run twice: on the generators' form, and on quorvi's
// own form written by the quorvi command from the same headers, whose macros
// give the check programs' entry-point names to its pointers and whose
// companion saves and restores its pointer set through a table of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "check_program.h"
#include "converted_headers.h"
#include "es_probe_profile.h"
#include "es_profile.h"
#include "gl_probe_profile.h"
#include "gl_profile.h"
#include "program_run.h"
#include "quorvi_run.h"
#include "wgl_probe_profile.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

const char* const kEsCoreHeader = "/usr/include/GLES3/gl32.h";
const char* const kEsExtensionHeader = "/usr/include/GLES2/gl2ext.h";

// Which of the two forms of loader and companion a check runs on.
enum class Form { Generators, Own };

const Form kForms[] = {Form::Generators, Form::Own};

const char* formName(Form form)
{
    return form == Form::Generators ? "the generators' form" : "quorvi's own form";
}

// quorvi's own form from each argument list, into folder; "" when a run failed.
std::string writeOwnForm(const fs::path& folder, const std::vector<std::string>& runs)
{
    for (const std::string& arguments : runs) {
        const QuorviRun quorvi = runQuorvi(arguments, folder.string());
        EXPECT_EQ(quorvi.status, 0) << quorvi.messages;
        if (quorvi.status != 0)
            return "";
    }
    return folder.string();
}

// Writes what a generator wrote into folder; false when it wrote nothing.
bool writeGenerated(const fs::path& folder, const ProgramRun& run, const VariantProfile& profile)
{
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    if (!run.header || !run.source)
        return false;
    writeFile((folder / profile.headerFileName).string(), *run.header);
    writeFile((folder / profile.sourceFileName).string(), *run.source);
    return true;
}

// Both loaders and both companions of every block of the fixtures, in one
// folder, the headers beside them; "" when a generator failed.
std::string stageProbeLoaders(Form form)
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::copy_file(fs::path(DOUBLE_DIR) / "probe_glext.h", folder / "GL/glext.h");
    fs::copy_file(fs::path(DOUBLE_DIR) / "probe_wglext.h", folder / "GL/wglext.h");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    if (form == Form::Own)
        return writeOwnForm(folder, {"gl '" + (folder / "GL/glext.h").string() + "' --probe",
                                     "wgl '" + (folder / "GL/wglext.h").string() + "' --probe"});

    const ProgramInput gl{readFile((folder / "GL/glext.h").string()), std::nullopt, ""};
    const ProgramInput wgl{readFile((folder / "GL/wglext.h").string()), std::nullopt, ""};
    bool written = writeGenerated(folder, runProgram(QUORVIGEN, gl, glProfile), glProfile);
    written = writeGenerated(folder, runProgram(QUORVIGEN_PROBE, gl, glProbeProfile), glProbeProfile) && written;
    written = writeGenerated(folder, runProgram(SALDRINGEN, wgl, wglProfile), wglProfile) && written;
    written = writeGenerated(folder, runProgram(SALDRINGEN_PROBE, wgl, wglProbeProfile), wglProbeProfile) && written;
    return written ? folder.string() : "";
}

// The GL ES loader and companion of GLES3/gl32.h and GLES2/gl2ext.h, with
// the versions and a few extensions, in one folder; "" when a program failed.
// mingw-w64 has no GL ES headers: the system's stand beside the loader.
std::string stageEsProbeLoader(Form form)
{
    const fs::path folder = makeScratchDirectory();
    for (const char* headers : {"GLES2", "GLES3", "KHR"})
        fs::create_directory_symlink(fs::path("/usr/include") / headers, folder / headers);
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    // The same blocks: every version up to 3.2 and the three extensions.
    if (form == Form::Own)
        return writeOwnForm(folder, {std::string("gles '") + kEsCoreHeader + "' '" + kEsExtensionHeader +
                                     "' --gles-version 3.2 -e GL_OES_depth24,GL_OES_mapbuffer,"
                                     "GL_OES_vertex_array_object --probe"});

    const Conversion classic = convert(kEsExtensionHeader, std::string("'") + kEsCoreHeader + "'");
    EXPECT_EQ(classic.status, 0) << classic.warnings;
    const ProgramInput es{classic.output,
                          "GL_ES_VERSION_2_0 GL_ES_VERSION_3_0 GL_ES_VERSION_3_1 GL_ES_VERSION_3_2\n"
                          "GL_OES_depth24 GL_OES_mapbuffer GL_OES_vertex_array_object\n",
                          ""};
    bool written = writeGenerated(folder, runProgram(QUORVIGEN_ES, es, esProfile), esProfile);
    written = writeGenerated(folder, runProgram(QUORVIGEN_ES_PROBE, es, esProbeProfile), esProbeProfile) && written;
    return written ? folder.string() : "";
}

// The classic text with each entry point in the first block that declares it
// alone: its prototype, and the typedef in the same place after the
// prototypes, taken out of the later blocks, and a prototype section left
// empty with them (it would read as the generated layout). quorvi hands the
// loader such a text, since the loader would define an entry point once per
// block.
std::string withEachEntryPointOnce(const std::string& classic)
{
    std::set<std::string> declared;
    std::vector<bool> kept;    // the open block's prototypes, in order
    std::string section;       // the kept part of its prototype section
    bool inSection = false;
    std::size_t typedefs = 0;  // of the open block, read so far
    std::string once;
    for (const std::string& line : linesOf(classic)) {
        if (line.rfind("#ifndef ", 0) == 0) {
            kept.clear();
            typedefs = 0;
        }
        if (line == "#ifdef GL_GLEXT_PROTOTYPES") {
            inSection = true;
            section = line + "\n";
        } else if (inSection && line.rfind("GLAPI ", 0) == 0) {
            const std::string head = line.substr(0, line.find(" ("));
            kept.push_back(declared.insert(head.substr(head.rfind(' ') + 1)).second);
            if (kept.back())
                section += line + "\n";
        } else if (inSection) {
            inSection = false;
            if (std::find(kept.begin(), kept.end(), true) != kept.end())
                once += section + line + "\n";
        } else {
            // The n-th typedef after the prototypes is the n-th prototype's.
            const bool paired = line.rfind("typedef ", 0) == 0 && typedefs < kept.size();
            if (!paired || kept[typedefs++])
                once += line + "\n";
        }
    }
    return once;
}

// The loader of double/probe_providers_glext.h with each entry point once,
// that text as the header beside it, and the companion of the whole text, in
// one folder; "" when a generator failed.
std::string stageProvidersLoader()
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories(folder / "GL");
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    const std::string classic = readFile(DOUBLE_DIR "/probe_providers_glext.h");
    const std::string once = withEachEntryPointOnce(classic);
    writeFile((folder / "GL/glext.h").string(), once);
    const ProgramRun loader = runProgram(QUORVIGEN, {once, std::nullopt, ""}, glProfile);
    const ProgramRun companion = runProgram(QUORVIGEN_PROBE, {classic, std::nullopt, ""}, glProbeProfile);
    const bool written = writeGenerated(folder, loader, glProfile);
    return writeGenerated(folder, companion, glProbeProfile) && written ? folder.string() : "";
}

// Whether the output holds this whole line; under wine, lines end in CR LF.
bool hasLine(const std::string& output, const std::string& wanted)
{
    for (std::string line : linesOf(output)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == wanted)
            return true;
    }
    return false;
}

class ProbeBinding : public CheckProgramTest {
protected:
    // check: "probe_gl_check", "probe_wgl_check", "probe_providers_check" or
    // "es_probe_check"; the last skips where the system's GL ES headers are
    // not installed. The providers' check has the generators' form only.
    void build(const std::string& check, Form form = Form::Generators)
    {
        if (check == "es_probe_check")
            return buildEs(form);
        if (check == "probe_providers_check")
            return buildProviders();
        const std::string folder = stageProbeLoaders(form);
        buildProgram(folder, check,
                     {DOUBLE_DIR "/" + check + ".c", DOUBLE_DIR "/probe_driver.c", DOUBLE_DIR "/played_context.c",
                      DOUBLE_DIR "/played_gl_queries.c",
                      DOUBLE_DIR "/context_cases.c", DOUBLE_DIR "/probe_flags.c", DOUBLE_DIR "/probe_missing_calls.c",
                      DOUBLE_DIR "/recorded_lookups.c", DOUBLE_DIR "/shared_recordings.c", folder + "/quorvi.c",
                      folder + "/quorvi_probe.c", folder + "/saldrin.c", folder + "/saldrin_probe.c"});
    }

    void buildEs(Form form)
    {
        if (!fs::exists(kEsCoreHeader) || !fs::exists(kEsExtensionHeader))
            GTEST_SKIP() << kEsCoreHeader << " or " << kEsExtensionHeader << " is not there (Debian: libgles-dev)";
        const std::string folder = stageEsProbeLoader(form);
        buildProgram(folder, "es_probe_check",
                     {DOUBLE_DIR "/es_probe_check.c", DOUBLE_DIR "/es_probe_driver.c", DOUBLE_DIR "/played_context.c",
                      DOUBLE_DIR "/context_cases.c", DOUBLE_DIR "/probe_flags.c", DOUBLE_DIR "/probe_missing_calls.c",
                      DOUBLE_DIR "/recorded_lookups.c", folder + "/quorvi_es.c", folder + "/quorvi_es_probe.c"});
    }

    void buildProviders()
    {
        const std::string folder = stageProvidersLoader();
        buildProgram(folder, "probe_providers_check",
                     {DOUBLE_DIR "/probe_providers_check.c", DOUBLE_DIR "/probe_providers_driver.c",
                      DOUBLE_DIR "/played_context.c", DOUBLE_DIR "/played_gl_queries.c", DOUBLE_DIR "/context_cases.c",
                      DOUBLE_DIR "/probe_flags.c", DOUBLE_DIR "/probe_missing_calls.c", DOUBLE_DIR "/recorded_lookups.c",
                      folder + "/quorvi.c", folder + "/quorvi_probe.c"});
    }

    void expectAllChecksPassed(const std::string& check, Form form = Form::Generators)
    {
        SCOPED_TRACE(formName(form));
        ASSERT_NO_FATAL_FAILURE(build(check, form));
        if (IsSkipped())
            return;
        const Outcome outcome = run("");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_NE(outcome.output.find("all checks passed"), std::string::npos) << outcome.output;
        std::cout << formName(form) << ":\n" << outcome.output;
    }

    void expectAllChecksPassedInBothForms(const std::string& check)
    {
        for (Form form : kForms) {
            expectAllChecksPassed(check, form);
            if (IsSkipped())
                return;
        }
    }
};

TEST_P(ProbeBinding, GlFlagsMissingStubsLazyStubsAndPointerSets)
{
    expectAllChecksPassedInBothForms("probe_gl_check");
}

TEST_P(ProbeBinding, WglFlagsMissingStubsLazyStubsAndPointerSets)
{
    expectAllChecksPassedInBothForms("probe_wgl_check");
}

TEST_P(ProbeBinding, EsFlagsOfEachVersionStringMissingStubsAndLazyStubs)
{
    expectAllChecksPassedInBothForms("es_probe_check");
}

TEST_P(ProbeBinding, GlEntryPointOfSeveralBlocksIsMissingOnlyWhenEveryProviderLacks)
{
    expectAllChecksPassed("probe_providers_check");
}

TEST_P(ProbeBinding, DefaultHandlerLogsTheCallAndAborts)
{
    const struct {
        const char* check;
        const char* mode;  // "restored": set a handler, then NULL for the default
        const char* message;
        Form form;
    } cases[] = {
        {"probe_gl_check", "default",
         "quorvi: glGenPathsNV called, but the current context lacks GL_NV_path_rendering", Form::Generators},
        {"probe_gl_check", "restored",
         "quorvi: glGenPathsNV called, but the current context lacks GL_NV_path_rendering", Form::Generators},
        {"probe_wgl_check", "default",
         "saldrin: wglSaveBufferRegionARB called, but the current context lacks WGL_ARB_buffer_region",
         Form::Generators},
        {"es_probe_check", "default",
         "quorvi_es: glMapBufferOES called, but the current context lacks GL_OES_mapbuffer", Form::Generators},
        // The own form's handler gets the entry point's name, not its pointer's.
        {"probe_gl_check", "restored",
         "quorvi: glGenPathsNV called, but the current context lacks GL_NV_path_rendering", Form::Own},
        {"probe_wgl_check", "default",
         "saldrin: wglSaveBufferRegionARB called, but the current context lacks WGL_ARB_buffer_region", Form::Own},
        {"es_probe_check", "default",
         "quorvi_es: glMapBufferOES called, but the current context lacks GL_OES_mapbuffer", Form::Own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " " + c.mode + ", " + formName(c.form));
        ASSERT_NO_FATAL_FAILURE(build(c.check, c.form));
        if (IsSkipped())
            return;
        const Outcome outcome = run(c.mode);
        EXPECT_EQ(outcome.status, GetParam().abortStatus) << outcome.output;
        // The minimal SDL.h gives SDL_LOG_CATEGORY_APPLICATION SDL's own value, 0.
        const std::string logged = "SDL_LogError(0): " + std::string(c.message);
        EXPECT_TRUE(hasLine(outcome.output, logged)) << "no line \"" << logged << "\" in:\n" << outcome.output;
        EXPECT_EQ(outcome.output.find("the call returned"), std::string::npos) << outcome.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, ProbeBinding, ::testing::ValuesIn(kPlatforms), platformName);

}  // namespace
