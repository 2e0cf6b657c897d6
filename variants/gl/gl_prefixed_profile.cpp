#include "gl_prefixed_profile.h"

#include "generated_texts.h"
#include "gl_profile.h"

const VariantProfile glPrefixedProfile = {
    "quorvigen",
    "quorvi.h",
    "quorvi.c",
    QUORVI_BANNER_TEXT("quorvi", "quorvi - OpenGL Extension Loading Library", "quorvi"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PREFIXED_HEADER_FRAME_OPEN("_QUORVI_H_", "quorvi.h", "GL_GLEXT_PROTOTYPES", "GL/glext.h"),
    kHeaderFrameClose,
    QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_", "quorvi.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kGlReturnTextStop,
    kGlNamePrefixLength,
    kGlVoidWord,
    "GL_",
    "WGL_",
    "saldringen",
    "glext.h",
    &loaderEmitter,
    nullptr,
    nullptr,
    0,
    nullptr,
    0,
    "quorvi_",
};
