/* Calls GL ES entry points through a loader of quorvi_add_gles_loader on an
   OpenGL ES 3.0 context of SDL 2 (its offscreen driver on Mesa), with no GL ES
   library linked: the context's version string, and a buffer written through
   glMapBufferRange and read back through another mapping.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL ES 3.0 context could be created here. */
#include <stdio.h>
#include <string.h>

#include "SDL.h"
#include "quorvi_es.h"

#define SKIPPED 77

static int bufferRoundTrip(void)
{
    unsigned char written[16], *mapped;
    GLuint buffer = 0;
    int i, same = 1;
    for (i = 0; i < 16; i++)
        written[i] = (unsigned char)(5 * i + 2);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof written, NULL, GL_STATIC_DRAW);
    mapped = (unsigned char *)glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_WRITE_BIT);
    if (mapped == NULL)
        return 0;
    memcpy(mapped, written, sizeof written);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    mapped = (unsigned char *)glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_READ_BIT);
    if (mapped == NULL)
        return 0;
    same = memcmp(mapped, written, sizeof written) == 0;
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glDeleteBuffers(1, &buffer);
    return same;
}

int main(int argc, char **argv)
{
    SDL_Window *window;
    SDL_GLContext context;
    const char *version;
    int ok;
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        printf("skipped: SDL's video could not start: %s\n", SDL_GetError());
        return SKIPPED;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("es_program", 0, 0, 4, 4, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : NULL;
    if (context == NULL) {
        printf("skipped: no OpenGL ES 3.0 context here (%s)\n", SDL_GetError());
        SDL_Quit();
        return SKIPPED;
    }
    version = (const char *)glGetString(GL_VERSION);
    printf("%s on SDL's \"%s\" video driver\n", version ? version : "(no version)", SDL_GetCurrentVideoDriver());
    ok = version != NULL && strncmp(version, "OpenGL ES 3.", 12) == 0;
    ok = bufferRoundTrip() && ok;
    ok = glGetError() == GL_NO_ERROR && ok;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    puts(ok ? "es_program: every check held" : "es_program: a check FAILED");
    return ok ? 0 : 1;
}
