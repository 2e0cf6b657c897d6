#pragma once

#include "variant_profile.h"

// Wanted names that no EGL header has: OpenGL's and WGL's blocks (GLX_ ones
// are the profile's other prefix). quorvigen-egl and its companion point
// their profiles here.
inline constexpr NameHint kEglNameHints[] = {
    {"GL_", "GL_ blocks are OpenGL's, for quorvigen"},
    {"WGL_", "WGL_ blocks are for saldringen"},
};
