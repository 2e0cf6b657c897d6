#pragma once

// The texts that the EGL and GLX loaders share (variants/egl, variants/glx).
// They are written in quorvi's own form only (VariantProfile::pointerPrefix):
// libEGL and libGL export many of the entry points that these headers
// declare, and a pointer of such a name would take the program's calls to
// the library's function, or clash with it at link time.

// Opens the loader's header: the guard, a clear stop where the extension
// header would declare the entry points as functions, the window system's
// core header and its extension header, C linkage.
#define QUORVI_WINDOW_SYSTEM_HEADER_FRAME_OPEN(guard, headerFileName, prototypesMacro, coreHeader, extensionHeader) \
    "\n#ifndef " guard "\n#define " guard "\n\n"                                                                    \
    "#ifdef " prototypesMacro "\n"                                                                                 \
    "#error \"" headerFileName ": " prototypesMacro " is defined: the extension header would declare "              \
    "the entry points as functions, whose names " headerFileName " gives its pointers; leave it "                   \
    "undefined where " headerFileName " is included\"\n"                                                            \
    "#endif\n\n"                                                                                                    \
    "#include <" coreHeader ">\n#include <" extensionHeader ">\n\n"                                                 \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"
