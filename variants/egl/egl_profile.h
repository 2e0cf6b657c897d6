#pragma once

#include <cstddef>
#include <string_view>

#include "variant_profile.h"

// quorvigen-egl: the EGL extension loader, quorvi_egl.h and quorvi_egl.c, from
// a header in the EGL classic layout that quorvi-classic writes of eglext.h
// (and egl.h). Its pointers are named quorvi_egl_<entry point>.
extern const VariantProfile eglProfile;

// The same with quorvi's banner, which quorvi writes.
extern const VariantProfile eglQuorviProfile;

// How quorvigen-egl and its companion read a prototype, "EGLAPI EGLBoolean
// EGLAPIENTRY eglFoo (...)": the return type is one blank-free word, then
// EGLAPIENTRY; stub names drop "egl".
inline constexpr char kEglReturnTextStop = ' ';
inline constexpr std::size_t kEglNamePrefixLength = 3;
inline constexpr std::string_view kEglVoidWord = "void";
