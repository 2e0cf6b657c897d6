#pragma once

#include "variant_profile.h"

// A profile with the GL program's action values and short marker texts, so
// that the core's tests do not depend on a variant.
inline const VariantProfile testProfile = {
    "testgen", "test.h", "test.c",
    "[banner]\n", "[separator]\n", "[notice]\n",
    "[header open]\n", "[header close]\n", "[source open]\n", "[body separator]\n", "[source close]\n",
    ' ', 2, "void",
    "GL_", "WGL_", "othergen", "testext.h",
};
