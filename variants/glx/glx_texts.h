/*
 * Supplies the GLX loader's banner and header opening as macros; the probe companion takes only
 * the banner from here.
 */
#pragma once

#include "generated_texts.h"
#include "window_system_texts.h"

// The texts of quorvi_glx.h and quorvi_glx.c.
#define QUORVI_GLX_BANNER(generator) \
    QUORVI_BANNER_TEXT(generator, "quorvi_glx - GLX Extension Loading Library", "quorvi_glx")
// Takes no generator name, so both GLX loader profiles share it.
#define QUORVI_GLX_HEADER_FRAME_OPEN                                                                         \
    QUORVI_WINDOW_SYSTEM_HEADER_FRAME_OPEN("_QUORVI_GLX_H_", "quorvi_glx.h", "GLX_GLXEXT_PROTOTYPES", "GL/glx.h", \
                                           "GL/glxext.h")
