/* A program that uses a loader generated at build time by
   quorvi_add_gl_loader, with its probe companion: it shows that every pointer
   of the loader is set, then, where an OpenGL context can be made, probes it,
   calls one entry point of a block it offers and shows that the first call
   bound the driver's function in place of the stub. */
#include <stdio.h>

#include "SDL.h"
#include "quorvi_probe.h"

static int reportPointers(void)
{
    const struct {
        const char *name;
        int set;
    } pointers[] = {
        {"glBindBufferARB", glBindBufferARB != NULL},
        {"glGenBuffersARB", glGenBuffersARB != NULL},
        {"glDeleteBuffersARB", glDeleteBuffersARB != NULL},
        {"glIsBufferARB", glIsBufferARB != NULL},
        {"glGenFramebuffersEXT", glGenFramebuffersEXT != NULL},
        {"glBindFramebufferEXT", glBindFramebufferEXT != NULL},
        {"glCheckFramebufferStatusEXT", glCheckFramebufferStatusEXT != NULL},
    };
    int unset = 0;
    for (size_t i = 0; i < sizeof pointers / sizeof pointers[0]; ++i) {
        printf("%s: %s\n", pointers[i].name, pointers[i].set ? "set" : "NOT SET");
        unset += !pointers[i].set;
    }
    return unset;
}

/* Returns 0 when the call bound the driver's entry point, 1 when it did not
   or the context lacks the block, and 2 when no context could be made
   (nothing was called then). */
static int callThroughLoader(void)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        printf("no GL context: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window *window = SDL_CreateWindow("quorvi consumer", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        printf("no GL context: %s\n", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }

    /* Before any entry point is called, so that the probe keeps the lazy stubs. */
    int lacking = quorvi_probe();
    printf("quorvi_probe: %d wanted blocks lacking\n", lacking);
    int bound = 0;
    if (QUORVI_GL_ARB_vertex_buffer_object) {
        PFNGLGENBUFFERSARBPROC stub = glGenBuffersARB;
        GLuint buffer = 0;
        glGenBuffersARB(1, &buffer);
        PFNGLGENBUFFERSARBPROC driver = (PFNGLGENBUFFERSARBPROC)SDL_GL_GetProcAddress("glGenBuffersARB");
        bound = glGenBuffersARB != stub && glGenBuffersARB == driver;
        printf("glGenBuffersARB: %s, buffer name %u\n", bound ? "bound to the driver on first call" : "NOT BOUND",
               (unsigned)buffer);
        glDeleteBuffersARB(1, &buffer);
    } else {
        printf("the context lacks GL_ARB_vertex_buffer_object\n");
    }

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return bound ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (reportPointers() != 0)
        return 1;
    /* "--call" also makes a context and calls through the loader. */
    if (argc > 1 && SDL_strcmp(argv[1], "--call") == 0)
        return callThroughLoader();
    return 0;
}
