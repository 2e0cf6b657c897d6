#include "probe_driver.h"

#include <string.h>

#include "SDL.h"
#include "played_gl_queries.h"
#include "shared_recordings.h"

static struct DriverWglContext currentWgl;
struct WglQueries wglQueries;
int isBufferArbCalls, fenceSyncCalls;

void makeWglCurrent(struct DriverWglContext context)
{
    currentWgl = context;
    memset(&wglQueries, 0, sizeof wglQueries);
    recordedLookupCount = 0;
}

static HDC WINAPI driverGetCurrentDC(void)
{
    return currentWgl.dc;
}

static const char *WINAPI driverGetExtensionsStringARB(HDC hdc)
{
    wglQueries.arbListings++;
    wglQueries.arbListingDc = hdc;
    return currentWgl.arbExtensions;
}

static const char *WINAPI driverGetExtensionsStringEXT(void)
{
    wglQueries.extListings++;
    return currentWgl.extExtensions;
}

/* Odd buffer names count as buffers, so that a result that did not come
   from here shows. */
GLboolean APIENTRY driverIsBufferARB(GLuint buffer)
{
    isBufferArbCalls++;
    return (buffer % 2 == 1) ? GL_TRUE : GL_FALSE;
}

/* Exists for its address alone, which gives driverFenceSync a non-null result that a check can
   recognise. */
static int syncObject;

GLsync APIENTRY driverFenceSync(GLenum condition, GLbitfield flags)
{
    (void)condition;
    (void)flags;
    fenceSyncCalls++;
    return (GLsync)&syncObject;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glGetString", (void *)playedGetString},
        {"glGetIntegerv", (void *)playedGetIntegerv},
        {"glGetStringi", (void *)playedGetStringi},
        {"wglGetCurrentDC", (void *)driverGetCurrentDC},
        {"wglGetExtensionsStringARB", currentWgl.arbExtensions != NULL ? (void *)driverGetExtensionsStringARB : NULL},
        {"wglGetExtensionsStringEXT", currentWgl.extExtensions != NULL ? (void *)driverGetExtensionsStringEXT : NULL},
        {"glIsBufferARB", (void *)driverIsBufferARB},
        {"glFenceSync", (void *)driverFenceSync},
        {"glCheckFramebufferStatus", (void *)recordingCheckFramebufferStatus},
        {"wglSaveBufferRegionARB", (void *)recordingSaveBufferRegion},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
