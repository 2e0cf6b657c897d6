/*
 * Answers the loader's lookups from a table of five functions. The three queries read the played
 * context, while the two entry points also count their calls in driverCalls, which lets a check
 * tell a call that came through to here from one a missing stub took.
 */
#include "es_probe_driver.h"

#include "SDL.h"

int driverCalls;

static const GLubyte *GL_APIENTRY driverGetString(GLenum name)
{
    return (const GLubyte *)playedString(name);
}

static void GL_APIENTRY driverGetIntegerv(GLenum name, GLint *data)
{
    int value;
    /* When the played context has no integer for the name, the caller's *data stays as it was. */
    if (playedInteger(name, &value))
        *data = value;
}

static const GLubyte *GL_APIENTRY driverGetStringi(GLenum name, GLuint index)
{
    return (const GLubyte *)playedListed(name, index);
}

GLboolean GL_APIENTRY driverIsVertexArrayOES(GLuint array)
{
    driverCalls++;
    return (array % 2 == 1) ? GL_TRUE : GL_FALSE;
}

GLenum GL_APIENTRY driverCheckFramebufferStatus(GLenum target)
{
    (void)target;
    driverCalls++;
    return GL_FRAMEBUFFER_COMPLETE;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glGetString", (void *)driverGetString},
        {"glGetIntegerv", (void *)driverGetIntegerv},
        {"glGetStringi", (void *)driverGetStringi},
        {"glIsVertexArrayOES", (void *)driverIsVertexArrayOES},
        {"glCheckFramebufferStatus", (void *)driverCheckFramebufferStatus},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
