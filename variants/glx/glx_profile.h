#pragma once

#include <cstddef>
#include <string_view>

#include "variant_profile.h"

// quorvigen-glx: the GLX extension loader, quorvi_glx.h and quorvi_glx.c,
// from a header in the GLX classic layout that quorvi-classic writes of
// glxext.h. Its pointers are named quorvi_glx_<entry point>.
extern const VariantProfile glxProfile;

// The same with quorvi's banner, which quorvi writes.
extern const VariantProfile glxQuorviProfile;

// How quorvigen-glx and its companion read a prototype, "extern
// GLXFBConfig* glXFoo (...)": no calling convention, so the return type is
// the one blank-free word before the name (VariantProfile::conventionWord);
// stub names drop "glX".
inline constexpr char kGlxReturnTextStop = ' ';
inline constexpr std::size_t kGlxNamePrefixLength = 3;
inline constexpr std::string_view kGlxVoidWord = "void";
