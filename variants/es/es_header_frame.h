#pragma once

#include <cstddef>
#include <string_view>

// The GL ES versions whose blocks choose the core header: GL ES 2.0, 3.0,
// 3.1 and 3.2, numbered 0 to 3.
constexpr std::size_t kEsVersionCount = 4;

// The openings of quorvi_es.h, one per version: its guard, the refusal of
// GL_GLEXT_PROTOTYPES (the loader declares the entry points itself), the GL
// ES core header of the version without its prototypes, and GLES2/gl2ext.h.
extern const std::string_view esHeaderFrameOpens[kEsVersionCount];

// The opening for version (-1, no version block wanted, is GL ES 2.0's).
std::string_view esHeaderFrameOpen(int version);

// The core header that the opening for version includes ("GLES3/gl31.h").
std::string_view esCoreHeader(int version);

// The version that a block name stands for: GL_ES_VERSION_2_0 0,
// GL_ES_VERSION_3_0 1, GL_ES_VERSION_3_1 2, GL_ES_VERSION_3_2 3; -1 for
// every other name.
int esVersionOfBlock(std::string_view blockName);
