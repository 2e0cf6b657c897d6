#include "es_profile.h"

#include <iterator>

#include "es_emitter.h"
#include "es_header_frame.h"
#include "es_name_hints.h"
#include "generated_texts.h"

const VariantProfile esProfile = {
    "quorvigen-es",
    "quorvi_es.h",
    "quorvi_es.c",
    QUORVI_ES_BANNER("quorvigen-es"),
    kSeparatorText,
    kNoticeText,
    "",  // chosen by the emitter after the scan: es_header_frame.h
    kHeaderFrameClose,
    QUORVI_SOURCE_FRAME_OPEN("quorvi_es.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    ' ',   // the return type is one blank-free word, then GL_APIENTRY
    2,     // "gl"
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
};
