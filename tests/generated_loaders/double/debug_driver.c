/*
 * Stands in for the GL driver and for SDL while the debug form of the loader is checked. The
 * loader's lookups end in a table of recording functions, which stamp their call with a number and
 * return values computed from their arguments. Errors queued by the check are handed out one at a
 * time by the glGetError double, and what the loader logs is kept as text for comparison. The
 * state is plain static and global data with no locking, and the check resets the log count itself
 * between cases.
 */
#define QUORVI_DEBUG

#include "debug_driver.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "SDL.h"
#include "recorded_lookups.h"

int callNumber;
int driverCallNumber;
char loggedMessages[DEBUG_LOG_MAX][512];
int loggedCount;
int getErrorCalls;

static GLenum queued[8];
static int queuedCount;

void queueErrors(const GLenum *errors, int count)
{
    /* Replaces what was still queued rather than adding to it; count must not exceed the 8 slots,
       as nothing here checks it. */
    memcpy(queued, errors, (size_t)count * sizeof *errors);
    queuedCount = count;
}

static void called(void)
{
    /* The callbacks of the check count on the same callNumber, so a call between them satisfies
       preNumber < driverCallNumber < postNumber. */
    driverCallNumber = ++callNumber;
}

/* Does not go through called(), so an error check after a call leaves driverCallNumber at the call
   itself. */
static GLenum APIENTRY recordingGetError(void)
{
    GLenum error = 0;
    ++getErrorCalls;
    if (queuedCount > 0) {
        error = queued[0];
        /* Moves the rest forward: with 0x0500 and 0x0501 queued, the first call returns 0x0500,
           the second 0x0501, the third 0. */
        memmove(queued, queued + 1, (size_t)--queuedCount * sizeof *queued);
    }
    return error;
}

static void APIENTRY recordingBindBuffer(GLenum target, GLuint buffer)
{
    (void)target;
    (void)buffer;
    called();
}

static void APIENTRY recordingBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage)
{
    (void)target;
    (void)size;
    (void)data;
    (void)usage;
    called();
}

static unsigned char mapped[16];

static void *APIENTRY recordingMapBuffer(GLenum target, GLenum access)
{
    (void)access;
    called();
    /* Both outcomes can be asked for: GL_ARRAY_BUFFER gives a non-null pointer, another target
       NULL. */
    return target == GL_ARRAY_BUFFER ? mapped : NULL;
}

/* Results that depend on the arguments: one made up or dropped is seen. */
static GLuint APIENTRY recordingCreateShader(GLenum type)
{
    called();
    return type + 1;
}

static GLint APIENTRY recordingGetUniformLocation(GLuint program, const GLchar *name)
{
    (void)name; /* never read: the check passes a name that points nowhere */
    called();
    /* Program 9 gives -9, which also shows that the sign survives the way back. */
    return -(GLint)program;
}

static void APIENTRY recordingUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3)
{
    (void)location;
    (void)v0;
    (void)v1;
    (void)v2;
    (void)v3;
    called();
}

static void APIENTRY recordingBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0,
                                              GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter)
{
    (void)srcX0;
    (void)srcY0;
    (void)srcX1;
    (void)srcY1;
    (void)dstX0;
    (void)dstY0;
    (void)dstX1;
    (void)dstY1;
    (void)mask;
    (void)filter;
    called();
}

static void APIENTRY recordingColorMaski(GLuint index, GLboolean r, GLboolean g, GLboolean b, GLboolean a)
{
    (void)index;
    (void)r;
    (void)g;
    (void)b;
    (void)a;
    called();
}

static GLsync APIENTRY recordingFenceSync(GLenum condition, GLbitfield flags)
{
    called();
    return (GLsync)(uintptr_t)(condition + flags);
}

static void APIENTRY recordingUniform1d(GLint location, GLdouble x)
{
    (void)location;
    (void)x;
    called();
}

static void APIENTRY recordingDebugMessageCallback(GLDEBUGPROC callback, const void *userParam)
{
    (void)callback;
    (void)userParam;
    called();
}

static void APIENTRY recordingPopDebugGroup(void)
{
    called();
}

static void APIENTRY recordingUniformHandleui64ARB(GLint location, GLuint64 value)
{
    (void)location;
    (void)value;
    called();
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glGetError", (void *)recordingGetError},
        {"glBindBuffer", (void *)recordingBindBuffer},
        {"glBufferData", (void *)recordingBufferData},
        {"glMapBuffer", (void *)recordingMapBuffer},
        {"glCreateShader", (void *)recordingCreateShader},
        {"glGetUniformLocation", (void *)recordingGetUniformLocation},
        {"glUniform4f", (void *)recordingUniform4f},
        {"glBlitFramebuffer", (void *)recordingBlitFramebuffer},
        {"glColorMaski", (void *)recordingColorMaski},
        {"glFenceSync", (void *)recordingFenceSync},
        {"glUniform1d", (void *)recordingUniform1d},
        {"glDebugMessageCallback", (void *)recordingDebugMessageCallback},
        {"glPopDebugGroup", (void *)recordingPopDebugGroup},
        {"glUniformHandleui64ARB", (void *)recordingUniformHandleui64ARB},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}

GLenum driverGetError(void)
{
    /* Takes from the same queue as the loader's own error checks, so 0 here shows that they
       emptied it. */
    return recordingGetError();
}

void SDL_LogError(int category, const char *fmt, ...)
{
    va_list arguments;
    (void)category;
    /* Once all slots are filled further messages are dropped, and the count never indexes past the
       array. */
    if (loggedCount == DEBUG_LOG_MAX)
        return;
    va_start(arguments, fmt);
    /* A message longer than 511 characters is cut and still terminated. */
    vsnprintf(loggedMessages[loggedCount++], sizeof loggedMessages[0], fmt, arguments);
    va_end(arguments);
}
