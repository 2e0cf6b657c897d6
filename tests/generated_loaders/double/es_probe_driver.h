/* A stand-in for SDL_GL_GetProcAddress and a GL ES driver with a current
   context whose version string and extensions the check program sets: the
   functions the GL ES probe companion queries (glGetString, glGetIntegerv,
   glGetStringi) answer from it and count their calls, a few entry points
   stand behind the lazy stubs, and SDL_LogError prints the message it was
   given. */
#ifndef ES_PROBE_DRIVER_H
#define ES_PROBE_DRIVER_H

#include "quorvi_es_probe.h"
#include "recorded_lookups.h"

struct EsContext {
    const char *version;           /* glGetString(GL_VERSION); NULL: no context */
    const char *extensionString;   /* glGetString(GL_EXTENSIONS) */
    const char *const *listed;     /* glGetStringi(GL_EXTENSIONS, i) */
    int listedCount;               /* glGetIntegerv(GL_NUM_EXTENSIONS) */
};

/* Makes the context current and clears the counts and recorded lookups. */
void makeEsCurrent(struct EsContext context);

/* What the queries were asked since the context was made current. */
struct EsQueries {
    int versionReads, extensionStringReads, extensionCountReads, listedReads;
};
extern struct EsQueries esQueries;

/* The entry points the lookup hands back for the lazy stubs: odd names are
   vertex arrays, and the framebuffer is always complete. */
GLboolean GL_APIENTRY driverIsVertexArrayOES(GLuint array);
GLenum GL_APIENTRY driverCheckFramebufferStatus(GLenum target);
extern int driverCalls;

#endif
