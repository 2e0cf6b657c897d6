#include "probe_providers_driver.h"

#include "SDL.h"

int driverCallCount;
const char *lastDriverCall = "(none)";

static const GLubyte *APIENTRY driverGetString(GLenum name)
{
    return (const GLubyte *)playedString(name);
}

static void APIENTRY driverGetIntegerv(GLenum name, GLint *data)
{
    int value;
    if (playedInteger(name, &value))
        *data = value;
}

static const GLubyte *APIENTRY driverGetStringi(GLenum name, GLuint index)
{
    return (const GLubyte *)playedListed(name, index);
}

static void driverCalled(const char *name)
{
    driverCallCount++;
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

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glGetString", (void *)driverGetString},
        {"glGetIntegerv", (void *)driverGetIntegerv},
        {"glGetStringi", (void *)driverGetStringi},
        {"glReleaseShaderCompiler", (void *)driverReleaseShaderCompiler},
        {"glProgramBinary", (void *)driverProgramBinary},
        {"glProgramParameteri", (void *)driverProgramParameteri},
        {"glDebugMessageCallback", (void *)driverDebugMessageCallback},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
