/*
 * Names the headers that tests convert and runs the converter on them as a child process. Each
 * table row carries a path, a flag for the WGL kind and a hint for its absence. The flag picks
 * both the profile and the generator, so the two always match. An absent file becomes a message
 * from missingFor, and an empty message means that everything is there.
 */
#include "converted_headers.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "gl_profile.h"
#include "program_run.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

std::string inFolder(const char* folder, const char* file)
{
    // An empty folder must stay an empty path: joined as usual it would give "/glext.h", a file in
    // the root directory.
    return std::string(folder).empty() ? "" : std::string(folder) + "/" + file;
}

}  // namespace

const std::vector<ConvertedHeader>& convertedHeaders()
{
    // Built once and kept to the end of the program, since the test rows hold pointers to these
    // elements.
    static const std::vector<ConvertedHeader> headers = {
        {"glext_modern", inFolder(SHARED_HEADERS, "glext-modern.h"), false, "the registry headers are optional"},
        {"wglext_modern", inFolder(SHARED_HEADERS, "wglext-modern.h"), true, "the registry headers are optional"},
        {"debian_glext", "/usr/include/GL/glext.h", false, "Debian: libgl-dev"},
        {"mingw_glext", inFolder(MINGW_GL_DIR, "glext.h"), false, "Debian: mingw-w64-common"},
        {"mingw_wglext", inFolder(MINGW_GL_DIR, "wglext.h"), true, "Debian: mingw-w64-common"},
        {"glext_v34", inFolder(SHARED_HEADERS, "glext-v34.h"), false, "the registry headers are optional"},
        {"glext_v85", inFolder(SHARED_HEADERS, "glext-v85.h"), false, "the registry headers are optional"},
        {"wglext_v17", inFolder(SHARED_HEADERS, "wglext-v17.h"), true, "the registry headers are optional"},
        {"wglext_v25", inFolder(SHARED_HEADERS, "wglext-v25.h"), true, "the registry headers are optional"},
    };
    return headers;
}

void PrintTo(const ConvertedHeader& header, std::ostream* out)
{
    *out << header.name;
}

const VariantProfile& profileOf(const ConvertedHeader& header)
{
    return header.wgl ? wglProfile : glProfile;
}

const char* generatorOf(const ConvertedHeader& header)
{
    return header.wgl ? SALDRINGEN : QUORVIGEN;
}

Conversion convert(const std::string& path, const std::string& arguments)
{
    // The vector type is spelled out so that the call reaches the overload for several paths.
    return convert(std::vector<std::string>{path}, arguments);
}

Conversion convert(const std::vector<std::string>& paths, const std::string& arguments)
{
    const std::string dir = makeScratchDirectory();
    // The arguments reach the shell as they are, so a caller quotes any path inside them.
    std::string line = "timeout 120 '" QUORVI_CLASSIC "' " + arguments;
    for (const std::string& path : paths)
        line += " '" + path + "'";
    line += " > '" + dir + "/classic.h' 2> '" + dir + "/warnings'";
    const int raw = std::system(line.c_str());
    Conversion result;
    // A run past the 120 seconds gives 124, the status of timeout itself; -1 means that the shell
    // did not exit normally.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.output = readFile(dir + "/classic.h");
    result.warnings = readFile(dir + "/warnings");
    return result;
}

std::string missingFor(const ConvertedHeader& header)
{
    // With an empty MINGW_GL_DIR the message starts "mingw_glext is not there", as there is no
    // path to show.
    if (header.path.empty() || !fs::exists(header.path))
        return (header.path.empty() ? std::string(header.name) : header.path) + " is not there (" +
               header.absentHint + ")";
    return "";
}

const std::vector<EsHeaderSet>& esHeaderSets()
{
    const std::string gl2 = "/usr/include/GLES2/gl2.h", gl2ext = "/usr/include/GLES2/gl2ext.h";
    const std::string gl3 = "/usr/include/GLES3/gl3.h", gl31 = "/usr/include/GLES3/gl31.h";
    const std::string gl32 = "/usr/include/GLES3/gl32.h";
    static const std::vector<EsHeaderSet> sets = {
        {"gl2", {gl2}},
        {"gl2ext", {gl2ext}},
        {"gl3", {gl3}},
        {"gl31", {gl31}},
        {"gl32", {gl32}},
        {"gl2_gl2ext", {gl2, gl2ext}},
        {"gl3_gl2ext", {gl3, gl2ext}},
        {"gl32_gl2ext", {gl32, gl2ext}},
    };
    return sets;
}

void PrintTo(const EsHeaderSet& set, std::ostream* out)
{
    *out << set.name;
}

std::string concatenated(const EsHeaderSet& set)
{
    std::string text;
    // The added newline keeps a file's unfinished last line apart from the next file's first.
    for (const std::string& path : set.paths)
        text += readFile(path) + "\n";
    return text;
}

std::string missingFor(const EsHeaderSet& set)
{
    // The first absent path decides, as a set is usable only whole.
    for (const std::string& path : set.paths)
        if (!fs::exists(path))
            return path + " is not there (Debian: libgles-dev)";
    return "";
}
