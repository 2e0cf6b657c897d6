/*
 * Fills the shared banner and window-system frame macros with EGL's names, so that the profiles
 * take their EGL wording from one place.
 */
#pragma once

#include "generated_texts.h"
#include "window_system_texts.h"

// The texts of quorvi_egl.h and quorvi_egl.c.
#define QUORVI_EGL_BANNER(generator) \
    QUORVI_BANNER_TEXT(generator, "quorvi_egl - EGL Extension Loading Library", "quorvi_egl")
#define QUORVI_EGL_HEADER_FRAME_OPEN                                                                       \
    QUORVI_WINDOW_SYSTEM_HEADER_FRAME_OPEN("_QUORVI_EGL_H_", "quorvi_egl.h", "EGL_EGLEXT_PROTOTYPES", "EGL/egl.h", \
                                           "EGL/eglext.h")
