/* The loader's pointer glGenBuffers and libGL's function glGenBuffers in one
   process: the library direct_gl must reach libGL's, not the program's
   pointer, and the loader must still bind its own. Needs an OpenGL context
   (SDL's offscreen driver on Mesa); exits 77 when none can be made. */
#include <stdio.h>
#include <string.h>

#include "SDL.h"
#include "quorvi.h"

#define SKIPPED 77

GLuint directGenBuffer(void);

int main(int argc, char *argv[])
{
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Window *window = SDL_Init(SDL_INIT_VIDEO) == 0
        ? SDL_CreateWindow("direct_gl_program", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
        : NULL;
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (context == NULL) {
        printf("skipped: no GL context here (%s)\n", SDL_GetError());
        return SKIPPED;
    }

    GLuint direct = directGenBuffer();
    GLuint throughLoader = 0;
    glGenBuffers(1, &throughLoader);
    /* SDL 2 gives a void *, which ISO C does not compare with a function pointer. */
    void *address = SDL_GL_GetProcAddress("glGenBuffers");
    PFNGLGENBUFFERSPROC driver;
    memcpy(&driver, &address, sizeof driver);
    int bound = glGenBuffers == driver;
    printf("buffer from the library's direct call: %u, through the loader: %u, loader bound: %s\n", direct,
           throughLoader, bound ? "yes" : "no");
    SDL_GL_DeleteContext(context);
    SDL_Quit();
    return direct != 0 && throughLoader != 0 && direct != throughLoader && bound ? 0 : 1;
}
