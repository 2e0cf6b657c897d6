#include "es_probe_driver.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "SDL.h"

static struct EsContext current;
struct EsQueries esQueries;
int driverCalls;

void makeEsCurrent(struct EsContext context)
{
    current = context;
    memset(&esQueries, 0, sizeof esQueries);
    recordedLookupCount = 0;
}

/* Any other name answers NULL, as a driver does for a name it does not know. */
static const GLubyte *GL_APIENTRY driverGetString(GLenum name)
{
    if (name == GL_VERSION) {
        esQueries.versionReads++;
        return (const GLubyte *)current.version;
    }
    if (name == GL_EXTENSIONS && current.version != NULL) {
        esQueries.extensionStringReads++;
        return (const GLubyte *)current.extensionString;
    }
    return NULL;
}

static void GL_APIENTRY driverGetIntegerv(GLenum name, GLint *data)
{
    if (name == GL_NUM_EXTENSIONS) {
        esQueries.extensionCountReads++;
        *data = current.listedCount;
    }
}

static const GLubyte *GL_APIENTRY driverGetStringi(GLenum name, GLuint index)
{
    esQueries.listedReads++;
    if (name != GL_EXTENSIONS || index >= (GLuint)current.listedCount)
        return NULL;
    return (const GLubyte *)current.listed[index];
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

/* Printed at once: the default handler aborts right after. */
void SDL_LogError(int category, const char *fmt, ...)
{
    char message[256];
    va_list arguments;
    va_start(arguments, fmt);
    vsnprintf(message, sizeof message, fmt, arguments);
    va_end(arguments);
    printf("SDL_LogError(%d): %s\n", category, message);
    fflush(stdout);
}
