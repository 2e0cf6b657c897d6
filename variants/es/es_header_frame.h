#pragma once

#include <string_view>

// The opening of quorvi_es.h: its guard, the refusal of GL_GLEXT_PROTOTYPES
// (the loader declares the entry points itself), the GL ES core header of
// version (0 to 3 for GL ES 2.0, 3.0, 3.1, 3.2) without its prototypes, and
// GLES2/gl2ext.h.
std::string_view esHeaderFrameOpen(int version);

// The version that a block name stands for: GL_ES_VERSION_2_0 0,
// GL_ES_VERSION_3_0 1, GL_ES_VERSION_3_1 2, GL_ES_VERSION_3_2 3; -1 for
// every other name.
int esVersionOfBlock(std::string_view blockName);
