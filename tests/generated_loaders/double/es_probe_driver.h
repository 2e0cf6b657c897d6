/* A stand-in for SDL_GL_GetProcAddress and a GL ES driver with a current
   context whose version string and extensions the check program sets
   (played_context.h): the functions the GL ES probe companion queries
   (glGetString, glGetIntegerv, glGetStringi) answer from it and count their
   calls, and a few entry points stand behind the lazy stubs. */
#ifndef ES_PROBE_DRIVER_H
#define ES_PROBE_DRIVER_H

#include "played_context.h"
#include "quorvi_es_probe.h"
#include "recorded_lookups.h"

/* The entry points the lookup hands back for the lazy stubs: odd names are
   vertex arrays, and the framebuffer is always complete. */
GLboolean GL_APIENTRY driverIsVertexArrayOES(GLuint array);
GLenum GL_APIENTRY driverCheckFramebufferStatus(GLenum target);
extern int driverCalls;

#endif
