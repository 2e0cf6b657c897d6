/*
 * Plays an OpenGL driver whose answers come from two settable contexts, one for GL and one for
 * WGL. A check program sets a context, then runs code that finds its functions through
 * SDL_GL_GetProcAddress; those functions read the context and count how often they were asked.
 * Setting either context leaves the other in place but clears the query counts and the lookup
 * count they share.
 */
#include "probe_driver.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "SDL.h"
#include "shared_recordings.h"

/* Not in the gl.h of Windows, which stops at 1.1. */
#define DRIVER_GL_NUM_EXTENSIONS 0x821D

static struct DriverContext current;
static struct DriverWglContext currentWgl;
struct DriverQueries driverQueries;
/* Running totals: neither makeCurrent nor makeWglCurrent resets them, so a check compares against
   an earlier value. */
int isBufferArbCalls, fenceSyncCalls;
char loggedError[256];

void makeCurrent(struct DriverContext context)
{
    /* Only the pointers are copied, so the strings and the listed array must outlive their use as
       the current context. */
    current = context;
    memset(&driverQueries, 0, sizeof driverQueries);
    recordedLookupCount = 0;
}

void makeWglCurrent(struct DriverWglContext context)
{
    currentWgl = context;
    memset(&driverQueries, 0, sizeof driverQueries);
    recordedLookupCount = 0;
}

/* Any other name answers NULL, as a driver does for a name it does not know. */
static const GLubyte *APIENTRY driverGetString(GLenum name)
{
    if (name == GL_VERSION) {
        driverQueries.versionReads++;
        return (const GLubyte *)current.version;
    }
    /* A null version means no context, so the extension string is withheld too, even if one is
       set. */
    if (name == GL_EXTENSIONS && current.version != NULL) {
        driverQueries.extensionStringReads++;
        return (const GLubyte *)current.extensionString;
    }
    return NULL;
}

static void APIENTRY driverGetIntegerv(GLenum name, GLint *data)
{
    /* Any other name leaves *data as the caller had it. */
    if (name == DRIVER_GL_NUM_EXTENSIONS) {
        driverQueries.extensionCountReads++;
        *data = current.listedCount;
    }
}

static const GLubyte *APIENTRY driverGetStringi(GLenum name, GLuint index)
{
    /* Counted before the range check, so a read past the end shows in the count as well. With a
       listedCount of 2, indexes 0 and 1 answer and 2 gives NULL. */
    driverQueries.listedReads++;
    if (name != GL_EXTENSIONS || index >= (GLuint)current.listedCount)
        return NULL;
    return (const GLubyte *)current.listed[index];
}

static HDC WINAPI driverGetCurrentDC(void)
{
    return currentWgl.dc;
}

static const char *WINAPI driverGetExtensionsStringARB(HDC hdc)
{
    driverQueries.arbListings++;
    driverQueries.arbListingDc = hdc;
    return currentWgl.arbExtensions;
}

static const char *WINAPI driverGetExtensionsStringEXT(void)
{
    driverQueries.extListings++;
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
    /* Built anew on each call because two entries depend on the WGL context: a null extension
       string leaves that function's entry NULL. A pointer handed out earlier is unaffected by a
       later context. */
    const struct NamedFunction known[] = {
        {"glGetString", (void *)driverGetString},
        {"glGetIntegerv", (void *)driverGetIntegerv},
        {"glGetStringi", (void *)driverGetStringi},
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

/* Printed at once: the default handler aborts right after. */
void SDL_LogError(int category, const char *fmt, ...)
{
    va_list arguments;
    va_start(arguments, fmt);
    /* Longer messages are cut to 255 characters and a terminating NUL. */
    vsnprintf(loggedError, sizeof loggedError, fmt, arguments);
    va_end(arguments);
    printf("SDL_LogError(%d): %s\n", category, loggedError);
    fflush(stdout);
}
