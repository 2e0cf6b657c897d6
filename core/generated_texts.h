#pragma once

// The constant texts around the generated bodies. The banner and the two
// opening frames differ between the generators in a few words, so they are
// built from macros here and instantiated by each variant's profile; the rest
// is the same for every generator.

#include <string_view>

#include "banner_settings.h"

// 37 lines: the generator's name, the library's title and the BSD licence.
#define QUORVI_BANNER_TEXT(generator, libraryTitle, library)                        \
    "/* This file has been generated automaticaly by " generator " */\n"             \
    "\n"                                                                            \
    "/*\n"                                                                          \
    "\t" libraryTitle "\n"                                                          \
    "\t" QUORVI_RIGHTS_LINE "\n"                                                    \
    "\tAll rights reserved. \n"                                                     \
    "\t\n"                                                                          \
    "\tRedistribution and use in source and binary forms, with or without\n"        \
    "\tmodification, are permitted provided that the following conditions\n"        \
    "\tare met:\n"                                                                  \
    "\t\n"                                                                          \
    "\t- Redistributions of source code must retain the above copyright notice,\n"  \
    "\t  this list of conditions and the following disclaimer.\n"                   \
    "\t  \n"                                                                        \
    "\t- Redistributions in binary form must reproduce the above copyright\n"       \
    "\t  notice, this list of conditions and the following disclaimer in the\n"     \
    "\t  documentation and/or other materials provided with the distribution.\n"    \
    "\t  \n"                                                                        \
    "\t- Neither the name of " library "'s copyright owner nor the names of its\n"  \
    "\t  contributors may be used to endorse or promote products derived from\n"    \
    "\t  this software without specific prior written permission.\n"               \
    "\t  \n"                                                                        \
    "\tTHIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS\n"       \
    "\t\"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT\n"       \
    "\tLIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR\n"     \
    "\tA PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT\n"      \
    "\tOWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,\n"     \
    "\tSPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT\n"          \
    "\tLIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE,\n"     \
    "\tDATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY\n"     \
    "\tTHEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING \n" \
    "\tNEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS\n"        \
    "\tSOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.\n"              \
    "\t\n"                                                                          \
    "\tContact info:\n"                                                             \
    "\temail: " QUORVI_CONTACT_EMAIL " web: " QUORVI_CONTACT_WEB "\n"                \
    "*/\n"

// Opens the generated header: include guard, Windows and OpenGL includes, C linkage.
#define QUORVI_HEADER_FRAME_OPEN(guard, extensionHeader)                            \
    "\n#ifndef " guard "\n#define " guard "\n\n"                                    \
    "#ifdef WIN32\n#\tdefine WIN32_LEAN_AND_MEAN\n#\tinclude <windows.h>\n#endif\n\n" \
    "#include <GL/gl.h>\n#include <" extensionHeader ">\n\n"                        \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"

// Opens the generated source: its header, assert, SDL and the lookup macro.
#define QUORVI_SOURCE_FRAME_OPEN(headerFileName)                                    \
    "\n#include \"" headerFileName "\"\n\n#include <assert.h>\n\n"                  \
    "#include \"SDL.h\"\n#define _GetProcAddress SDL_GL_GetProcAddress\n\n"          \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"

// quorvi's own form of the loader (VariantProfile::pointerPrefix).

// The guard of its header and a clear stop where the extension header would
// declare the entry points as functions (their names are the loader's macros
// once it is included).
#define QUORVI_PREFIXED_HEADER_GUARD(guard, headerFileName, prototypesMacro)                              \
    "\n#ifndef " guard "\n#define " guard "\n\n"                                                          \
    "#ifdef " prototypesMacro "\n"                                                                       \
    "#error \"" headerFileName ": " prototypesMacro " is defined: the extension header would declare "    \
    "the entry points as functions, whose names " headerFileName " gives its pointers; leave it "         \
    "undefined where " headerFileName " is included\"\n"                                                  \
    "#endif\n\n"

// Opens its header: the guard and the stop, the includes, C linkage.
#define QUORVI_PREFIXED_HEADER_FRAME_OPEN(guard, headerFileName, prototypesMacro, extensionHeader)        \
    QUORVI_PREFIXED_HEADER_GUARD(guard, headerFileName, prototypesMacro)                                  \
    "#ifdef WIN32\n#\tdefine WIN32_LEAN_AND_MEAN\n#\tinclude <windows.h>\n#endif\n\n"                      \
    "#include <GL/gl.h>\n#include <" extensionHeader ">\n\n"                                              \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"

// The lookup of an entry point by name, as a function pointer of no
// particular type, which ISO C converts to any other function pointer type.
// SDL 3 gives a function pointer; SDL 2 gives a void *, whose conversion to a
// function pointer ISO C leaves out, so its bytes are copied.
#define QUORVI_PREFIXED_LOOKUP(lower)                                                                  \
    "typedef void (*" lower "proc)(void);\n\n"                                                         \
    "static " lower "proc " lower "lookup(const char *name)\n{\n"                                       \
    "#if SDL_MAJOR_VERSION >= 3\n"                                                                     \
    "\treturn (" lower "proc)SDL_GL_GetProcAddress(name);\n"                                           \
    "#else\n"                                                                                           \
    "\tvoid *address = SDL_GL_GetProcAddress(name);\n"                                                 \
    "\t" lower "proc proc;\n"                                                                          \
    "\tmemcpy(&proc, &address, sizeof proc);\n"                                                        \
    "\treturn proc;\n"                                                                                 \
    "#endif\n"                                                                                          \
    "}\n\n"

// Opens its source: its header, assert, memcpy, SDL and the lookup.
#define QUORVI_PREFIXED_SOURCE_FRAME_OPEN(lower, headerFileName)                                       \
    "\n#include \"" headerFileName "\"\n\n#include <assert.h>\n#include <string.h>\n\n"                 \
    "#include \"SDL.h\"\n\n"                                                                            \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"                                                    \
    QUORVI_PREFIXED_LOOKUP(lower)

// Starts with a line feed, so the comment gets a line of its own even after an unfinished line,
// and ends with an empty line. After text that already ends its line, it gives an empty line, the
// comment and another empty line. The comment is closed within the constant, so a text that opens
// its own, as kNoticeText does, can follow directly.
inline constexpr std::string_view kSeparatorText = "\n/* Some parts are */\n\n";
// After an unfinished line the first line feed ends it and the second leaves one empty line; after
// a finished line both show as empty lines. Being white space alone, it can stand between complete
// declarations, comments or directives without changing what they mean.
inline constexpr std::string_view kSourceBodySeparator = "\n\n";
// Undoes QUORVI_HEADER_FRAME_OPEN from the inside out: the brace of extern "C" under the same
// __cplusplus test that opened it, then the #endif of the include guard, which must stay last so
// that a second inclusion skips the whole body. The leading line feeds let the body end in the
// middle of a line.
inline constexpr std::string_view kHeaderFrameClose = "\n\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n";
// Undoes QUORVI_SOURCE_FRAME_OPEN, which has no include guard, so there is one #endif fewer than
// in the header's close. It does not start with a line feed either: the text before it must end
// its own last line, or the # would not come first on its line and #ifdef would not be read as a
// directive.
inline constexpr std::string_view kSourceFrameClose = "#ifdef __cplusplus\n}\n#endif\n\n";

// The SGI Free Software License B notice, as the registry's extension headers carry it.
inline constexpr std::string_view kNoticeText =
    "/*\n"
    "** License Applicability. Except to the extent portions of this file are\n"
    "** made subject to an alternative license as permitted in the SGI Free\n"
    "** Software License B, Version 1.1 (the \"License\"), the contents of this\n"
    "** file are subject only to the provisions of the License. You may not use\n"
    "** this file except in compliance with the License. You may obtain a copy\n"
    "** of the License at Silicon Graphics, Inc., attn: Legal Services, 1600\n"
    "** Amphitheatre Parkway, Mountain View, CA 94043-1351, or at:\n"
    "** \n"
    "** http://oss.sgi.com/projects/FreeB\n"
    "** \n"
    "** Note that, as provided in the License, the Software is distributed on an\n"
    "** \"AS IS\" basis, with ALL EXPRESS AND IMPLIED WARRANTIES AND CONDITIONS\n"
    "** DISCLAIMED, INCLUDING, WITHOUT LIMITATION, ANY IMPLIED WARRANTIES AND\n"
    "** CONDITIONS OF MERCHANTABILITY, SATISFACTORY QUALITY, FITNESS FOR A\n"
    "** PARTICULAR PURPOSE, AND NON-INFRINGEMENT.\n"
    "** \n"
    "** Original Code. The Original Code is: OpenGL Sample Implementation,\n"
    "** Version 1.2.1, released January 26, 2000, developed by Silicon Graphics,\n"
    "** Inc. The Original Code is Copyright (c) 1991-2004 Silicon Graphics, Inc.\n"
    "** Copyright in any portions created by third parties is as indicated\n"
    "** elsewhere herein. All Rights Reserved.\n"
    "** \n"
    "** Additional Notice Provisions: This software was created using the\n"
    "** OpenGL(R) version 1.2.1 Sample Implementation published by SGI, but has\n"
    "** not been independently verified as being compliant with the OpenGL(R)\n"
    "** version 1.2.1 Specification.\n"
    "*/\t\n";
