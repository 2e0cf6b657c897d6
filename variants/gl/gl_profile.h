#pragma once

#include <cstddef>
#include <string_view>

#include "generated_texts.h"
#include "variant_profile.h"

// quorvigen: the OpenGL extension loader, from a glext.h-style header.
extern const VariantProfile glProfile;

// How quorvigen and quorvigen-probe read a prototype: they take the same
// entry points from the same header.
inline constexpr char kGlReturnTextStop = ' ';
inline constexpr std::size_t kGlNamePrefixLength = 2;
inline constexpr std::string_view kGlVoidWord = "void";

// The banner of the loader, as quorvigen, its companion and quorvi write it.
#define QUORVI_GL_BANNER(generator) \
    QUORVI_BANNER_TEXT(generator, "quorvi - OpenGL Extension Loading Library", "quorvi")
