#include "wgl_prefixed_profile.h"

#include "generated_texts.h"
#include "wgl_profile.h"

// wglProfile but for the banner, the openings of the header (which stops a
// compile that defines the prototypes' macro) and of the source (with its
// lookup), and the pointers' prefix. wglProfile is constant-initialised, so
// it is whole before this copy is made.
const VariantProfile wglPrefixedProfile = [] {
    VariantProfile profile = wglProfile;
    profile.bannerText = QUORVI_WGL_BANNER("quorvi");
    profile.headerFrameOpen = QUORVI_PREFIXED_HEADER_FRAME_OPEN("_SALDRIN_H_", "saldrin.h", "WGL_WGLEXT_PROTOTYPES", "GL/wglext.h");
    profile.sourceFrameOpen = QUORVI_PREFIXED_SOURCE_FRAME_OPEN("saldrin_", "saldrin.h");
    profile.pointerPrefix = "saldrin_";
    return profile;
}();
