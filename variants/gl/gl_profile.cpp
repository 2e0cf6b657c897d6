/*
 * Fills in the names, text frames and parsing rules from which runGenerator writes quorvi.h and
 * quorvi.c.
 */
#include "gl_profile.h"

#include "generated_texts.h"

// The two trailing entries that glProbeProfile sets are left out and take their defaults.
const VariantProfile glProfile = {
    "quorvigen",
    "quorvi.h",
    "quorvi.c",
    QUORVI_BANNER_TEXT("quorvigen", "quorvi - OpenGL Extension Loading Library", "quorvi"),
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
