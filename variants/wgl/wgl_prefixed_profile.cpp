#include "wgl_prefixed_profile.h"

#include "generated_texts.h"
#include "wgl_profile.h"

const VariantProfile wglPrefixedProfile = {
    "saldringen",
    "saldrin.h",
    "saldrin.c",
    QUORVI_BANNER_TEXT("quorvi", "saldrin - WGL OpenGL Extension Loading Library", "saldrin"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PREFIXED_HEADER_FRAME_OPEN("_SALDRIN_H_", "saldrin.h", "WGL_WGLEXT_PROTOTYPES", "GL/wglext.h"),
    kHeaderFrameClose,
    QUORVI_PREFIXED_SOURCE_FRAME_OPEN("saldrin_", "saldrin.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kWglReturnTextStop,
    kWglNamePrefixLength,
    kWglVoidWord,
    "WGL_",
    "GL_",
    "quorvigen",
    "wglext.h",
    &loaderEmitter,
    nullptr,
    nullptr,
    0,
    nullptr,
    0,
    "saldrin_",
};
