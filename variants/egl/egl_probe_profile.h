#pragma once

#include "variant_profile.h"

// quorvigen-egl-probe: the probe companion of quorvigen-egl's loader,
// quorvi_egl_probe.h and quorvi_egl_probe.c.
extern const VariantProfile eglProbeProfile;

// The same with quorvi's banner, which quorvi writes.
extern const VariantProfile eglQuorviProbeProfile;
