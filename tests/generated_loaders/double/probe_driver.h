/* A stand-in for SDL_GL_GetProcAddress and a driver with a current context
   whose version, extensions and device context the check program sets: the
   functions the probe companions query (glGetString, glGetIntegerv,
   glGetStringi, wglGetCurrentDC, wglGetExtensionsStringARB/EXT) answer from
   it and count their calls, a few entry points stand behind the lazy stubs,
   and SDL_LogError keeps the message it was given. */
#ifndef PROBE_DRIVER_H
#define PROBE_DRIVER_H

#include "quorvi_probe.h"
#include "recorded_lookups.h"
#include "saldrin_probe.h"

struct DriverContext {
    const char *version;           /* glGetString(GL_VERSION); NULL: no context */
    const char *extensionString;   /* glGetString(GL_EXTENSIONS) */
    const char *const *listed;     /* glGetStringi(GL_EXTENSIONS, i) */
    int listedCount;               /* glGetIntegerv(GL_NUM_EXTENSIONS) */
};

struct DriverWglContext {
    HDC dc;                        /* wglGetCurrentDC(); NULL: no context */
    const char *arbExtensions;     /* NULL: no wglGetExtensionsStringARB */
    const char *extExtensions;     /* NULL: no wglGetExtensionsStringEXT */
};

/* Makes the context current and clears the counts and recorded lookups. */
void makeCurrent(struct DriverContext context);
void makeWglCurrent(struct DriverWglContext context);

/* What the queries were asked since the context was made current. */
struct DriverQueries {
    int versionReads, extensionStringReads, extensionCountReads, listedReads;
    int arbListings, extListings;
    HDC arbListingDc; /* the device context the last ARB listing was for */
};
extern struct DriverQueries driverQueries;

/* The entry points the lookup hands back for the lazy stubs. */
GLboolean APIENTRY driverIsBufferARB(GLuint buffer);
GLsync APIENTRY driverFenceSync(GLenum condition, GLbitfield flags);
extern int isBufferArbCalls, fenceSyncCalls;

/* The last message SDL_LogError formatted, "" before the first; it is
   printed too, as "SDL_LogError(<category>): <message>". */
extern char loggedError[256];

#endif
