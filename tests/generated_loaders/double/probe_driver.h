/* A stand-in for SDL_GL_GetProcAddress and a driver with a current context
   whose version and extensions (played_context.h) and device context the
   check program sets: the functions the probe companions query
   (glGetString, glGetIntegerv, glGetStringi, wglGetCurrentDC,
   wglGetExtensionsStringARB/EXT) answer from it and count their calls, and
   a few entry points stand behind the lazy stubs. */
#ifndef PROBE_DRIVER_H
#define PROBE_DRIVER_H

#include "played_context.h"
#include "quorvi_probe.h"
#include "recorded_lookups.h"
#include "saldrin_probe.h"

struct DriverWglContext {
    HDC dc;                        /* wglGetCurrentDC(); NULL: no context */
    const char *arbExtensions;     /* NULL: no wglGetExtensionsStringARB */
    const char *extExtensions;     /* NULL: no wglGetExtensionsStringEXT */
};

/* Makes the context current and clears the counts and recorded lookups. */
void makeWglCurrent(struct DriverWglContext context);

/* What the WGL queries were asked since the context was made current. */
struct WglQueries {
    int arbListings, extListings;
    HDC arbListingDc; /* the device context the last ARB listing was for */
};
extern struct WglQueries wglQueries;

/* The entry points the lookup hands back for the lazy stubs. */
GLboolean APIENTRY driverIsBufferARB(GLuint buffer);
GLsync APIENTRY driverFenceSync(GLenum condition, GLbitfield flags);
extern int isBufferArbCalls, fenceSyncCalls;

#endif
