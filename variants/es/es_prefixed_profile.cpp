#include "es_prefixed_profile.h"

#include "generated_texts.h"
#include "es_profile.h"

// quorvigen-es's profile but for the banner, the source's opening with its
// lookup, and the pointers' prefix; the header frames are quorvigen-es's,
// which stop a compile that defines GL_GLEXT_PROTOTYPES already, chosen by
// its emitter after the scan.
const VariantProfile esPrefixedProfile = [] {
    VariantProfile profile = esProfile;
    profile.bannerText = QUORVI_ES_BANNER("quorvi");
    profile.sourceFrameOpen = QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_es_", "quorvi_es.h");
    profile.pointerPrefix = "quorvi_es_";
    profile.callingConvention = "GL_APIENTRY";
    return profile;
}();
