#pragma once

#include "variant_profile.h"

// quorvi's own form of quorvigen-es's loader: quorvi_es.h and quorvi_es.c with
// the pointers named quorvi_es_<entry point> (VariantProfile::pointerPrefix).
extern const VariantProfile esPrefixedProfile;
