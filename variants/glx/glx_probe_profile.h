#pragma once

#include "variant_profile.h"

// quorvigen-glx-probe: the probe companion of quorvigen-glx's loader,
// quorvi_glx_probe.h and quorvi_glx_probe.c.
extern const VariantProfile glxProbeProfile;

// The same with quorvi's banner, which quorvi writes.
extern const VariantProfile glxQuorviProbeProfile;
