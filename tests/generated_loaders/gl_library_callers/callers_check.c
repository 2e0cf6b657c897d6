/* A program that calls GL through the loader, linked with a static library
   and an object (buffer_caller.c) that call the GL library's glGenBuffers
   and glBindBuffer themselves (and glClear on GL ES). Each argument names a
   caller to call, in order, "library" or "object"; then the program makes a
   buffer through the loader, and asks through the loader whether the
   callers' names are buffers: the callers and the loader must reach the
   same driver and context. Built with CALLER_GLES it uses the GL ES loader
   on a GL ES 2.0 context. 77 when no context can be made here. */
#ifdef CALLER_GLES
#include "quorvi_es.h"
#else
#include "quorvi.h"
#endif
#include <SDL.h>
#include <stdio.h>
#include <string.h>

unsigned bufferFromLibrary(void);
unsigned bufferFromObject(void);

static SDL_GLContext createContext(SDL_Window **window)
{
    SDL_GLContext context;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        printf("skipped: SDL's video did not start: %s\n", SDL_GetError());
        return NULL;
    }
#ifdef CALLER_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#endif
    *window = SDL_CreateWindow("callers", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = *window != NULL ? SDL_GL_CreateContext(*window) : NULL;
    if (context == NULL)
        printf("skipped: no context here (%s): Debian needs libgl1-mesa-dri, libegl1 and libgles2\n", SDL_GetError());
    return context;
}

/* A caller's buffer, printed before and after so that a call that never
   returns shows which it was. */
static unsigned callerBuffer(const char *caller)
{
    const int fromLibrary = strcmp(caller, "library") == 0;
    unsigned name;
    printf("calling the %s's glGenBuffers\n", caller);
    fflush(stdout);
    name = fromLibrary ? bufferFromLibrary() : bufferFromObject();
    printf("the %s's glGenBuffers gave buffer %u\n", caller, name);
    fflush(stdout);
    return name;
}

int main(int argc, char **argv)
{
    SDL_Window *window = NULL;
    SDL_GLContext context = createContext(&window);
    unsigned names[2] = {0, 0};
    GLuint own = 0;
    int failed = 0;
    int i;
    if (context == NULL)
        return 77;
    printf("context: %s\n", (const char *)glGetString(GL_VERSION));
    if (argc > 3) {
        printf("at most two callers\n");
        return 2;
    }
    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "library") != 0 && strcmp(argv[i], "object") != 0) {
            printf("no caller \"%s\": library or object\n", argv[i]);
            return 2;
        }
        names[i - 1] = callerBuffer(argv[i]);
        failed |= names[i - 1] == 0 || glIsBuffer(names[i - 1]) != GL_TRUE;
    }
    glGenBuffers(1, &own);
    printf("the loader's glGenBuffers gave buffer %u\n", (unsigned)own);
    /* One context hands out each name once. */
    failed |= own == 0 || own == names[0] || own == names[1] || (names[0] != 0 && names[0] == names[1]);
    failed |= glGetError() != GL_NO_ERROR;
    printf("%s\n", failed ? "some checks failed" : "all checks passed");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return failed;
}
