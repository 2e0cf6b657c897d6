#pragma once

#include "variant_profile.h"

// quorvigen-es: the OpenGL ES extension loader, from a header in the GL ES
// classic layout that quorvi-classic writes of the GLES2/GLES3 headers.
extern const VariantProfile esProfile;
