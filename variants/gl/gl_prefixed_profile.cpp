#include "gl_prefixed_profile.h"

#include "generated_texts.h"
#include "gl_profile.h"

// glProfile but for the banner, the openings of the header (which stops a
// compile that defines the prototypes' macro) and of the source (with its
// lookup), and the pointers' prefix. glProfile is constant-initialised, so
// it is whole before this copy is made.
const VariantProfile glPrefixedProfile = [] {
    VariantProfile profile = glProfile;
    profile.bannerText = QUORVI_GL_BANNER("quorvi");
    profile.headerFrameOpen = QUORVI_PREFIXED_HEADER_FRAME_OPEN("_QUORVI_H_", "quorvi.h", "GL_GLEXT_PROTOTYPES", "GL/glext.h");
    profile.sourceFrameOpen = QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_", "quorvi.h");
    profile.pointerPrefix = "quorvi_";
    profile.callingConvention = "APIENTRY";
    return profile;
}();
