#pragma once

#include "variant_profile.h"

// quorvigen-probe: the probe companion of quorvigen's loader.
extern const VariantProfile glProbeProfile;
