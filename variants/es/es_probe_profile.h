#pragma once

#include "variant_profile.h"

// quorvigen-es-probe: the probe companion of quorvigen-es's loader.
extern const VariantProfile esProbeProfile;

// The same in quorvi's own form of the loader (VariantProfile::pointerPrefix).
extern const VariantProfile esPrefixedProbeProfile;
