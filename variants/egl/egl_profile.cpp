/*
 * Builds the profile that steers the shared loader emitter for EGL, and a copy of it that differs
 * in the banner alone. The initialisers go by position, so their order must follow VariantProfile.
 */
#include "egl_profile.h"

#include <iterator>

#include "egl_name_hints.h"
#include "egl_texts.h"

const VariantProfile eglProfile = {
    "quorvigen-egl",
    "quorvi_egl.h",
    "quorvi_egl.c",
    QUORVI_EGL_BANNER("quorvigen-egl"),
    kSeparatorText,
    kNoticeText,
    QUORVI_EGL_HEADER_FRAME_OPEN,
    kHeaderFrameClose,
    QUORVI_PREFIXED_SOURCE_FRAME_OPEN("quorvi_egl_", "quorvi_egl.h"),
    kSourceBodySeparator,
    kSourceFrameClose,
    kEglReturnTextStop,
    kEglNamePrefixLength,
    kEglVoidWord,
    "EGL_",
    "GLX_",
    "quorvigen-glx",
    "eglext.h",
    &loaderEmitter,
    nullptr,
    nullptr,
    0,
    kEglNameHints,
    std::size(kEglNameHints),
    "quorvi_egl_",
};

// Copies eglProfile, so it has to be defined after it in this file.
const VariantProfile eglQuorviProfile = [] {
    VariantProfile profile = eglProfile;
    profile.bannerText = QUORVI_EGL_BANNER("quorvi");
    return profile;
}();
