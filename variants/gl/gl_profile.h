#pragma once

#include "variant_profile.h"

// quorvigen: the OpenGL extension loader, from a glext.h-style header.
extern const VariantProfile glProfile;
