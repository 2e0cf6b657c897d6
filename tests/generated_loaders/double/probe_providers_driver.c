/*
 * Answers the loader's name lookups from a table of seven functions: the three queries read the
 * played context, and the four entry points ignore their arguments and report to driverCalled().
 * The reports end up in driverCallCount and lastDriverCall, which a test resets before a call and
 * reads after it.
 */
#include "probe_providers_driver.h"

#include "SDL.h"
#include "played_gl_queries.h"

int driverCallCount;
const char *lastDriverCall = "(none)";

static void driverCalled(const char *name)
{
    driverCallCount++;
    /* Keeps the pointer, not a copy; the callers here pass string literals, which outlive the
       call. */
    lastDriverCall = name;
}

static void APIENTRY driverReleaseShaderCompiler(void)
{
    driverCalled("glReleaseShaderCompiler");
}

static void APIENTRY driverProgramBinary(GLuint program, GLenum binaryFormat, const void *binary, GLsizei length)
{
    (void)program;
    (void)binaryFormat;
    (void)binary;
    (void)length;
    driverCalled("glProgramBinary");
}

static void APIENTRY driverProgramParameteri(GLuint program, GLenum pname, GLint value)
{
    (void)program;
    (void)pname;
    (void)value;
    driverCalled("glProgramParameteri");
}

static void APIENTRY driverDebugMessageCallback(GLDEBUGPROC callback, const void *userParam)
{
    (void)callback;
    (void)userParam;
    driverCalled("glDebugMessageCallback");
}

/* A name outside the table gets NULL, yet its lookup is still recorded. */
void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glGetString", (void *)playedGetString},
        {"glGetIntegerv", (void *)playedGetIntegerv},
        {"glGetStringi", (void *)playedGetStringi},
        {"glReleaseShaderCompiler", (void *)driverReleaseShaderCompiler},
        {"glProgramBinary", (void *)driverProgramBinary},
        {"glProgramParameteri", (void *)driverProgramParameteri},
        {"glDebugMessageCallback", (void *)driverDebugMessageCallback},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
