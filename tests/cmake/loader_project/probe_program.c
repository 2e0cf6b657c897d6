/* Probes through the loader and its companion as the loader functions built
   them into the fixture library, with SDL_GL_GetProcAddress answered by a
   fake context that lists one extension (GL_EXT_blend_minmax, or
   WGL_EXT_swap_control for WGL) and prints how many wanted blocks it lacks. */
#include <stdio.h>
#include <string.h>

#include "SDL.h"

#ifdef WIN32
#include "saldrin_probe.h"

static const char *offered = "WGL_EXT_swap_control";
static struct HDC__ fakeDevice;

static HDC WINAPI fakeGetCurrentDC(void)
{
    return &fakeDevice;
}

static const char *WINAPI fakeGetExtensionsString(HDC device)
{
    return device == &fakeDevice ? offered : NULL;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    if (strcmp(proc, "wglGetCurrentDC") == 0)
        return (void *)fakeGetCurrentDC;
    if (strcmp(proc, "wglGetExtensionsStringARB") == 0)
        return (void *)fakeGetExtensionsString;
    return NULL;
}

#define probe saldrin_probe
#else
#include "quorvi_probe.h"

static const GLubyte *APIENTRY fakeGetString(GLenum name)
{
    if (name == GL_VERSION)
        return (const GLubyte *)"2.1 fake";
    return name == GL_EXTENSIONS ? (const GLubyte *)"GL_EXT_blend_minmax" : NULL;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    return strcmp(proc, "glGetString") == 0 ? (void *)fakeGetString : NULL;
}

#define probe quorvi_probe
#endif

void SDL_LogError(int category, const char *fmt, ...)
{
    (void)category;
    puts(fmt);
}

int main(void)
{
    printf("%d wanted blocks lacking\n", probe());
    return 0;
}
