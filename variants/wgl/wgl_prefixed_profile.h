#pragma once

#include "variant_profile.h"

// quorvi's own form of saldringen's loader: saldrin.h and saldrin.c with the
// pointers named saldrin_<entry point> (VariantProfile::pointerPrefix).
extern const VariantProfile wglPrefixedProfile;
