#include "wgl_profile.h"

#include "generated_texts.h"

const VariantProfile wglProfile = {
    "saldringen",
    "saldrin.h",
    "saldrin.c",
    QUORVI_BANNER_TEXT("saldringen", "saldrin - WGL OpenGL Extension Loading Library", "saldrin"),
    kSeparatorText,
    kNoticeText,
    QUORVI_HEADER_FRAME_OPEN("_SALDRIN_H_", "GL/wglext.h"),
    kHeaderFrameClose,
    QUORVI_SOURCE_FRAME_OPEN("saldrin.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    // WGL return types may hold blanks and stars ("const char * WINAPI"): the
    // first read runs to the W of the calling convention.
    'W',
    3,
    "VOID",
    "WGL_",
    "GL_",
    "quorvigen",
    "wglext.h",
};
