/*
 * Defines the GLX loader's profile and a copy of it that differs only in its banner.
 */
#include "glx_profile.h"

#include <iterator>

#include "glx_name_hints.h"
#include "glx_texts.h"

// The nullptr and 0 before the hints mean that no per-version header openings exist to choose
// from.
const VariantProfile glxProfile = {
    "quorvigen-glx",
    "quorvi_glx.h",
    "quorvi_glx.c",
    QUORVI_GLX_BANNER("quorvigen-glx"),
    kSeparatorText,
    kNoticeText,
    QUORVI_GLX_HEADER_FRAME_OPEN,
    kHeaderFrameClose,
    QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_glx_", "quorvi_glx.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kGlxReturnTextStop,
    kGlxNamePrefixLength,
    kGlxVoidWord,
    "GLX_",
    "EGL_",
    "quorvigen-egl",
    "glxext.h",
    &loaderEmitter,
    nullptr,
    nullptr,
    0,
    kGlxNameHints,
    std::size(kGlxNameHints),
    "quorvi_glx_",
    false,
};

// Must follow glxProfile, since definition order makes sure the copy reads a finished profile.
const VariantProfile glxQuorviProfile = [] {
    VariantProfile profile = glxProfile;
    profile.bannerText = QUORVI_GLX_BANNER("quorvi");
    return profile;
}();
