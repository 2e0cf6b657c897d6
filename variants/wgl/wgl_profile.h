#pragma once

#include "variant_profile.h"

// saldringen: the WGL extension loader, from a wglext.h-style header.
extern const VariantProfile wglProfile;
