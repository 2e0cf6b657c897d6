/*
 * Fills in the texts and prototype-reading constants from which runGenerator produces quorvi.h and
 * quorvi.c.
 */
#include "gl_profile.h"

#include "generated_texts.h"

// Values go by position; members past "glext.h" keep their defaults.
const VariantProfile glProfile = {
    "quorvigen",
    "quorvi.h",
    "quorvi.c",
    QUORVI_GL_BANNER("quorvigen"),
    kSeparatorText,
    kNoticeText,
    QUORVI_HEADER_FRAME_OPEN("_QUORVI_H_", "GL/glext.h"),
    kHeaderFrameClose,
    QUORVI_SOURCE_FRAME_OPEN("quorvi.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kGlReturnTextStop,
    kGlNamePrefixLength,
    kGlVoidWord,
    "GL_",
    "WGL_",
    "saldringen",
    "glext.h",
};
