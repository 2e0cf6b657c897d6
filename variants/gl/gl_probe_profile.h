#pragma once

#include "variant_profile.h"

// quorvigen-probe: the probe companion of quorvigen's loader.
extern const VariantProfile glProbeProfile;

// The same in quorvi's own form of the loader (VariantProfile::pointerPrefix).
extern const VariantProfile glPrefixedProbeProfile;
