#pragma once

#include "generated_texts.h"
#include "variant_profile.h"

// quorvigen-es: the OpenGL ES extension loader, from a header in the GL ES
// classic layout that quorvi-classic writes of the GLES2/GLES3 headers.
extern const VariantProfile esProfile;

// The banner of the loader, as quorvigen-es, its companion and quorvi write it.
#define QUORVI_ES_BANNER(generator) \
    QUORVI_BANNER_TEXT(generator, "quorvi_es - OpenGL ES Extension Loading Library", "quorvi_es")
