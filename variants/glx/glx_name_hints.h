#pragma once

#include "variant_profile.h"

// Wanted names that no GLX header has: OpenGL's and WGL's blocks (EGL_ ones
// are the profile's other prefix). quorvigen-glx and its companion point
// their profiles here.
inline constexpr NameHint kGlxNameHints[] = {
    {"GL_", "GL_ blocks are OpenGL's, for quorvigen"},
    {"WGL_", "WGL_ blocks are for saldringen"},
};
