#pragma once

#include "block_emitter.h"

// quorvigen-es's emitter: the loader emitter's, with the header frame that
// includes the GL ES core header of the newest wanted GL_ES_VERSION block
// (GLES2/gl2.h when no version block is wanted).
extern const BlockEmitter esEmitter;
