#pragma once

#include "variant_profile.h"

// Wanted names that no GL ES header has: the desktop OpenGL version blocks
// and the ARB extensions, which the GL ES headers never carry. Both
// quorvigen-es and its probe companion point their profiles here.
inline constexpr NameHint kEsNameHints[] = {
    {"GL_VERSION_", "GL_VERSION_ blocks are desktop OpenGL's, for quorvigen: GL ES has GL_ES_VERSION_M_N"},
    {"GL_ARB_", "GL_ARB_ extensions are desktop OpenGL's, for quorvigen"},
};
