#pragma once

#include "variant_profile.h"

// saldringen-probe: the probe companion of saldringen's loader.
extern const VariantProfile wglProbeProfile;

// The same in quorvi's own form of the loader (VariantProfile::pointerPrefix).
extern const VariantProfile wglPrefixedProbeProfile;
