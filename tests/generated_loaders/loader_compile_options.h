// How the compile matrices compile a generated loader, or its probe
// companion, in a folder of its own with each compiler of compilers.h, and
// what they hold its object to.
#pragma once

#include <string>

#include "compilers.h"

enum class LoaderApi { Gl, Wgl, Es };

// The system's gl.h, which every Linux GL and WGL row compiles against.
inline const char* const kSystemGlH = "/usr/include/GL/gl.h";

// The options that compile a source of a loader held in folder: the
// compiler's language, the folder, and what stands in for what the platform
// lacks. mingw has Windows' headers but no SDL: the minimal SDL.h, copied
// into the folder, stands in. Linux has the real SDL2 headers but no
// windows.h, so a WGL loader gets the project's minimal one there; it needs
// WIN32, which the real SDL headers take to mean a Windows build, so the
// minimal SDL.h stands in for them in that case too. mingw has no GL ES
// headers either: Debian's come after its own, through a folder of the
// build tree.
std::string loaderCompileOptions(const Compiler& compiler, LoaderApi api, const std::string& folder);

// Why a compiler cannot compile a loader of the API here, or empty when it can.
std::string missingTools(const Compiler& compiler, LoaderApi api);

// The external symbols an object defines that begin with neither prefix, one
// a line; empty when there are none, nm's failure when it failed.
std::string foreignSymbols(const Compiler& compiler, const std::string& object, const std::string& lower,
                           const std::string& upper);

// The first line of a compiler's messages that tells of an error, or empty:
// a header's #error refusal must be that line, ahead of whatever the refused
// setting then breaks.
std::string firstErrorLine(const std::string& messages);
