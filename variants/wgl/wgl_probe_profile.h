#pragma once

#include "variant_profile.h"

// saldringen-probe: the probe companion of saldringen's loader.
extern const VariantProfile wglProbeProfile;
