#pragma once

#include "variant_profile.h"

// quorvi's own form of quorvigen's loader: quorvi.h and quorvi.c with the
// pointers named quorvi_<entry point> (VariantProfile::pointerPrefix).
extern const VariantProfile glPrefixedProfile;
