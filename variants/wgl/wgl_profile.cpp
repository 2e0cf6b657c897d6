/*
 * Gives runGenerator the texts and prototype-reading constants for writing saldrin.h and
 * saldrin.c.
 */
#include "wgl_profile.h"

#include "generated_texts.h"

// Mirrors glProfile's prefixes: WGL_ comes first here, and GL_ is paired with quorvigen.
const VariantProfile wglProfile = {
    "saldringen",
    "saldrin.h",
    "saldrin.c",
    QUORVI_WGL_BANNER("saldringen"),
    kSeparatorText,
    kNoticeText,
    QUORVI_HEADER_FRAME_OPEN("_SALDRIN_H_", "GL/wglext.h"),
    kHeaderFrameClose,
    QUORVI_SOURCE_FRAME_OPEN("saldrin.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kWglReturnTextStop,
    kWglNamePrefixLength,
    kWglVoidWord,
    "WGL_",
    "GL_",
    "quorvigen",
    "wglext.h",
};
