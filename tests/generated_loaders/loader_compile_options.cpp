/*
 * Chooses the flags a generated loader compiles with for a compiler and API, and reports problems
 * as text, where an empty string means none was found. Ask missingTools first:
 * loaderCompileOptions uses the SDL2 folder without checking that it was found.
 */
#include "loader_compile_options.h"

#include <filesystem>

#include "object_symbols.h"
#include "program_run.h"

namespace fs = std::filesystem;

std::string loaderCompileOptions(const Compiler& compiler, LoaderApi api, const std::string& folder)
{
    const bool windows = compiler.platform == Platform::Windows;
    const bool realSdl = !windows && api != LoaderApi::Wgl;
    // copy_file throws if the target exists, so the folder must not hold an SDL.h yet.
    if (!realSdl)
        fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", fs::path(folder) / "SDL.h");
    std::string options = std::string(compiler.language) + " -I'" + folder + "' ";
    if (realSdl)
        return options + "-I'" SDL2_INCLUDE_DIR "'";
    // Only WGL gets here on a non-Windows platform, so WIN32 and the Windows headers have to be
    // supplied.
    if (!windows)
        return options + "-DWIN32 -I'" MINIMAL_WINDOWS_DIR "'";
    // -idirafter is searched last, so the compiler's own system headers win over same-named ones
    // there.
    return api == LoaderApi::Es ? options + "-idirafter '" GLES_INCLUDE_DIR "'" : options;
}

std::string missingTools(const Compiler& compiler, LoaderApi api)
{
    if (std::string(compiler.command).empty())
        return std::string(compiler.name) + ": the compiler was not found (Debian: clang, g++-mingw-w64-i686, "
               "gcc-mingw-w64-i686)";
    if (compiler.platform == Platform::Windows)
        return "";
    if (api != LoaderApi::Wgl && std::string(SDL2_INCLUDE_DIR).empty())
        return "no SDL2 headers (Debian: libsdl2-dev)";
    if (api != LoaderApi::Es && !fs::exists(kSystemGlH))
        return "no system GL/gl.h (Debian: libgl-dev)";
    return "";
}

std::string foreignSymbols(const Compiler& compiler, const std::string& object, const std::string& lower,
                           const std::string& upper)
{
    // A failed symbol listing comes back as text too, so it cannot pass for "no foreign symbols".
    const SymbolTable defined = symbolsOf(compiler, object, "-g --defined-only");
    if (!defined.failure.empty())
        return defined.failure;
    std::string foreign;
    // rfind(prefix, 0) matches only at the start: with "ab" and "AB", "ab_x" passes, "x_ab" and
    // "Ab_x" are foreign.
    for (const auto& [name, type] : defined.types)
        if (name.rfind(lower, 0) != 0 && name.rfind(upper, 0) != 0)
            foreign += name + "\n";
    return foreign;
}

std::string firstErrorLine(const std::string& messages)
{
    for (const std::string& line : linesOf(messages))
        if (line.find("error") != std::string::npos)
            return line;
    return "";
}
