/* README's GL ES program by hand: quorvi_es.h before SDL's GL ES header, an
   ES context on the offscreen driver, and GL ES 2.0 and 3.0 entry points
   through the loader alone (no GL ES library is linked). Exit status 77:
   no ES context here. */
#include "quorvi_es.h"

#include <stdio.h>
#include <string.h>

#if __has_include(<SDL3/SDL.h>)
#include <SDL3/SDL.h>
#include <SDL3/SDL_opengles2.h>
#define INIT_FAILED(status) (!(status))
#define CREATE_WINDOW(flags) SDL_CreateWindow("gles", 16, 16, flags)
#else
#include "SDL.h"
#include "SDL_opengles2.h"
#define INIT_FAILED(status) ((status) != 0)
#define CREATE_WINDOW(flags) SDL_CreateWindow("gles", 0, 0, 16, 16, flags)
#endif

static int failures = 0;

static void check(int held, const char *what)
{
    if (!held) {
        printf("FAILED: %s\n", what);
        ++failures;
    }
}

int main(int argc, char **argv)
{
    SDL_Window *window;
    SDL_GLContext context;
    const char *version;
    GLuint array = 0;
    (void)argc;
    (void)argv;
    if (INIT_FAILED(SDL_Init(SDL_INIT_VIDEO))) {
        printf("skipped: no video here: %s\n", SDL_GetError());
        return 77;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = CREATE_WINDOW(SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        printf("skipped: no OpenGL ES 3.0 context here: %s\n", SDL_GetError());
        return 77;
    }
    printf("video driver %s\n", SDL_GetCurrentVideoDriver());
    version = (const char *)glGetString(GL_VERSION);
    check(version != NULL && strncmp(version, "OpenGL ES 3.", 12) == 0, "glGetString(GL_VERSION) names GL ES 3");
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    check(array != 0 && glIsVertexArray(array) == GL_TRUE, "a vertex array made and bound (GL ES 3.0)");
    check(glGetError() == GL_NO_ERROR, "no GL error");
    if (failures == 0)
        printf("%s: every check held\n", version);
    return failures == 0 ? 0 : 1;
}
