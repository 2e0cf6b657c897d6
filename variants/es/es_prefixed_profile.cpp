#include "es_prefixed_profile.h"

#include <iterator>

#include "es_emitter.h"
#include "es_header_frame.h"
#include "es_name_hints.h"
#include "generated_texts.h"

// The header frames are quorvigen-es's, which stop a compile that defines
// GL_GLEXT_PROTOTYPES already.
const VariantProfile esPrefixedProfile = {
    "quorvigen-es",
    "quorvi_es.h",
    "quorvi_es.c",
    QUORVI_BANNER_TEXT("quorvi", "quorvi_es - OpenGL ES Extension Loading Library", "quorvi_es"),
    kSeparatorText,
    kNoticeText,
    "",  // chosen by the emitter after the scan: es_header_frame.h
    kHeaderFrameClose,
    QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_es_", "quorvi_es.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    ' ',
    2,
    "void",
    "GL_",
    "WGL_",
    "saldringen",
    "GLES2/gl2ext.h",
    &esEmitter,
    nullptr,
    esHeaderFrameOpens,
    kEsVersionCount,
    kEsNameHints,
    std::size(kEsNameHints),
    "quorvi_es_",
};
