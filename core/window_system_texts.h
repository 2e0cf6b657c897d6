#pragma once

#include "generated_texts.h"

// The texts that the EGL and GLX loaders share (variants/egl, variants/glx).
// They are written in quorvi's own form only (VariantProfile::pointerPrefix):
// libEGL and libGL export many of the entry points that these headers
// declare, and a pointer of such a name would take the program's calls to
// the library's function, or clash with it at link time.

// Opens the loader's header: the guard and the stop of quorvi's own form
// (generated_texts.h), the window system's core header and its extension
// header, C linkage.
#define QUORVI_WINDOW_SYSTEM_HEADER_FRAME_OPEN(guard, headerFileName, prototypesMacro, coreHeader, extensionHeader) \
    QUORVI_PREFIXED_HEADER_GUARD(guard, headerFileName, prototypesMacro)                                            \
    "#include <" coreHeader ">\n#include <" extensionHeader ">\n\n"                                                 \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"
