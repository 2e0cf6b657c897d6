/* An SDL 3 program with a GL ES 3.0 loader and its probe companion made from
   the system's GLES3/gl3.h and GLES2/gl2ext.h, no GL ES library linked. On
   SDL 3's offscreen driver (Mesa through EGL) it asks for an OpenGL ES 3.0
   context, probes it, then calls GL ES 3.0 entry points through the loader:
   glGetStringi over the context's extensions, and a buffer written through
   glMapBufferRange and read back through a second mapping. It compiles as
   C99 and as C++17.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL ES 3.0 context could be created here. */
#include <SDL3/SDL.h>

#include "quorvi_es_probe.h"

#ifdef CHECK_PROGRAM_INCLUDE_PATH
/* The loader's build adds SDL 3's header folder for the loader's files alone. */
#if defined(__has_include)
#if __has_include("SDL.h")
#error "SDL.h is on the include path of the program's own source"
#endif
#endif
#endif

#define SKIPPED 77

static int failures;

static void check(int holds, const char *what)
{
    SDL_Log("  %s %s", holds ? "ok    " : "FAILED", what);
    if (!holds)
        failures++;
}

static void checkExtensionNames(void)
{
    GLint count = 0;
    GLint i;
    int named = 1;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (i = 0; i < count; i++) {
        const GLubyte *name = glGetStringi(GL_EXTENSIONS, (GLuint)i);
        named = named && name != NULL && SDL_strncmp((const char *)name, "GL_", 3) == 0;
    }
    SDL_Log("  %d extensions", (int)count);
    check(count > 0 && named, "glGetStringi names every extension of the context");
}

static void checkBufferRoundTrip(void)
{
    GLuint buffer = 0;
    unsigned char written[16];
    void *mapped;
    int i;
    for (i = 0; i < 16; i++)
        written[i] = (unsigned char)(7 * i + 3);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof written, NULL, GL_STATIC_DRAW);
    mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    check(mapped != NULL, "glMapBufferRange mapped the buffer for writing");
    if (mapped == NULL)
        return;
    SDL_memcpy(mapped, written, sizeof written);
    check(glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE, "glUnmapBuffer");
    mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_READ_BIT);
    check(mapped != NULL && SDL_memcmp(mapped, written, sizeof written) == 0,
          "a second mapping reads back what was written");
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glDeleteBuffers(1, &buffer);
}

int main(int argc, char **argv)
{
    SDL_Window *window;
    SDL_GLContext context;
    GLint major = 0;
    int lacking;
    (void)argc;
    (void)argv;
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        SDL_Log("skipped: SDL's video could not start: %s", SDL_GetError());
        return SKIPPED;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("sdl3_es_program", 4, 4, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : NULL;
    if (context == NULL) {
        SDL_Log("skipped: no OpenGL ES 3.0 context here (%s): Debian needs libegl1, libegl-mesa0 and "
                "libgles2 with Mesa's drivers",
                SDL_GetError());
        SDL_Quit();
        return SKIPPED;
    }
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    SDL_Log("%s on SDL %d.%d.%d's \"%s\" video driver", (const char *)glGetString(GL_VERSION),
            SDL_VERSIONNUM_MAJOR(SDL_GetVersion()), SDL_VERSIONNUM_MINOR(SDL_GetVersion()),
            SDL_VERSIONNUM_MICRO(SDL_GetVersion()), SDL_GetCurrentVideoDriver());
    check(SDL_strncmp((const char *)glGetString(GL_VERSION), "OpenGL ES ", 10) == 0, "the context is OpenGL ES");

    lacking = quorvi_es_probe();
    SDL_Log("  quorvi_es_probe() returned %d", lacking);
    check(major >= 3 && lacking >= 0 && QUORVI_ES_GL_ES_VERSION_3_0 == 1, "the probe found GL_ES_VERSION_3_0 complete");
    checkExtensionNames();
    checkBufferRoundTrip();
    check(glGetError() == GL_NO_ERROR, "no GL error");

    SDL_GL_DestroyContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    SDL_Log("%s", failures == 0 ? "sdl3_es_program: every check held" : "sdl3_es_program: a check failed");
    return failures == 0 ? 0 : 1;
}
