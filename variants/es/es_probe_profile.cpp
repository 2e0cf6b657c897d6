#include "es_probe_profile.h"

#include <iterator>

#include "es_name_hints.h"
#include "es_profile.h"
#include "generated_texts.h"
#include "probe_emitter.h"
#include "probe_texts.h"

namespace {

// The context's version from glGetString(GL_VERSION), which a GL ES context
// gives as "OpenGL ES 3.2 ..." (ES 1 as "OpenGL ES-CM 1.1", below every
// version block). A desktop context's string offers no GL_ES_VERSION block,
// whatever its number, and its extensions are read from the GL_EXTENSIONS
// string. GL ES lists them through glGetStringi from 3.0 on, in the string
// before. Every function is looked up through SDL, so nothing needs
// libGLESv2 at link time.
#define QUORVI_ES_CONTEXT_READER(lookup)                                           \
    QUORVI_PROBE_QUERY_TYPES("quorvi_es_", "GL_APIENTRY")                          \
    QUORVI_PROBE_READ_NUMBER("quorvi_es_")                                         \
    QUORVI_PROBE_READ_VERSION("quorvi_es_", "strncmp(text, \"OpenGL ES\", 9) != 0", lookup) \
    QUORVI_PROBE_LIST_EXTENSIONS("quorvi_es_", lookup)

const ProbeTexts esProbeTexts = {"quorvi_es_", "QUORVI_ES_", "GL_ES_VERSION_"};

}  // namespace

const VariantProfile esProbeProfile = {
    "quorvigen-es-probe",
    "quorvi_es_probe.h",
    "quorvi_es_probe.c",
    QUORVI_ES_BANNER("quorvigen-es-probe"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("quorvi_es_", "QUORVI_ES_", "quorvi_es.h"),
    kProbeHeaderFrameClose,
    QUORVI_PROBE_SOURCE_FRAME_OPEN("quorvi_es_", "quorvi_es", "quorvi_es_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_es_", QUORVI_ES_CONTEXT_READER("SDL_GL_GetProcAddress")),
    ' ',   // the return type is one blank-free word, then GL_APIENTRY
    2,     // "gl"
    "void",
    "GL_",
    "WGL_",
    "saldringen-probe",
    "GLES2/gl2ext.h",
    &probeEmitter,
    &esProbeTexts,
    nullptr,
    0,
    kEsNameHints,
    std::size(kEsNameHints),
};

// quorvi's own form of the companion: the same texts but for the banner and
// the lookup of the queries, which gives a function pointer, as ISO C wants
// for the conversion to a query's type.
const VariantProfile esPrefixedProbeProfile = [] {
    VariantProfile profile = esProbeProfile;
    profile.bannerText = QUORVI_ES_BANNER("quorvi");
    profile.sourceFrameOpen = QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN("quorvi_es_", "quorvi_es", "quorvi_es_probe.h");
    profile.sourceFrameClose = QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_es_", QUORVI_ES_CONTEXT_READER("quorvi_es_lookup"));
    profile.pointerPrefix = "quorvi_es_";
    return profile;
}();
