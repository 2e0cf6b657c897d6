#include "gl_probe_profile.h"

#include "generated_texts.h"
#include "gl_profile.h"
#include "probe_emitter.h"
#include "probe_texts.h"

namespace {

// The context's version from glGetString(GL_VERSION). An OpenGL ES context
// ("OpenGL ES 3.2 ...") offers no desktop version block, whatever its number,
// and lists its extensions in the GL_EXTENSIONS string, which every ES version
// has. A desktop context lists them through glGetStringi from 3.0 on, where
// a core profile refuses GL_EXTENSIONS, and in the string before.
// Every function is looked up through SDL, so nothing needs libGL at link time.
#define QUORVI_GL_CONTEXT_READER(lookup)                                        \
    QUORVI_PROBE_QUERY_TYPES("quorvi_", "APIENTRY")                             \
    QUORVI_PROBE_READ_NUMBER("quorvi_")                                         \
    QUORVI_PROBE_READ_VERSION("quorvi_", "strncmp(text, \"OpenGL ES\", 9) == 0", lookup) \
    QUORVI_PROBE_LIST_EXTENSIONS("quorvi_", lookup)

const ProbeTexts glProbeTexts = {"quorvi_", "QUORVI_", "GL_VERSION_"};

}  // namespace

const VariantProfile glProbeProfile = {
    "quorvigen-probe",
    "quorvi_probe.h",
    "quorvi_probe.c",
    QUORVI_GL_BANNER("quorvigen-probe"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("quorvi_", "QUORVI_", "quorvi.h"),
    kProbeHeaderFrameClose,
    QUORVI_PROBE_SOURCE_FRAME_OPEN("quorvi_", "quorvi", "quorvi_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_", QUORVI_GL_CONTEXT_READER("SDL_GL_GetProcAddress")),
    kGlReturnTextStop,
    kGlNamePrefixLength,
    kGlVoidWord,
    "GL_",
    "WGL_",
    "saldringen-probe",
    "glext.h",
    &probeEmitter,
    &glProbeTexts,
};

// quorvi's own form of the companion: the same texts but for the banner and
// the lookup of the queries, which gives a function pointer, as ISO C wants
// for the conversion to a query's type.
const VariantProfile glPrefixedProbeProfile = [] {
    VariantProfile profile = glProbeProfile;
    profile.bannerText = QUORVI_GL_BANNER("quorvi");
    profile.sourceFrameOpen = QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN("quorvi_", "quorvi", "quorvi_probe.h");
    profile.sourceFrameClose = QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_", QUORVI_GL_CONTEXT_READER("quorvi_lookup"));
    profile.pointerPrefix = "quorvi_";
    return profile;
}();
