#pragma once

#include <cstddef>
#include <string_view>

#include "generated_texts.h"
#include "variant_profile.h"

// saldringen: the WGL extension loader, from a wglext.h-style header.
extern const VariantProfile wglProfile;

// How saldringen and saldringen-probe read a prototype: they take the same
// entry points from the same header. WGL return types may hold blanks and
// stars ("const char * WINAPI"): the first read runs to the W of the calling
// convention.
inline constexpr char kWglReturnTextStop = 'W';
inline constexpr std::size_t kWglNamePrefixLength = 3;
inline constexpr std::string_view kWglVoidWord = "VOID";

// The banner of the loader, as saldringen, its companion and quorvi write it.
#define QUORVI_WGL_BANNER(generator) \
    QUORVI_BANNER_TEXT(generator, "saldrin - WGL OpenGL Extension Loading Library", "saldrin")
