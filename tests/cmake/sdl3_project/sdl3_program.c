/* An SDL 3 program with a GL 3.0 loader and its probe companion made from the
   system's GL/glext.h (what GL/gl.h declares left out, so libGL gives that).
   On SDL 3's offscreen driver (Mesa through EGL) it probes the context, then
   calls GL 3.0 entry points through the loader: glGetStringi, a
   glMapBufferRange write read back with glGetBufferSubData, and a framebuffer
   object cleared and read back. It compiles as C99 and as C++17.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL 3.0 context could be created here. */
#include <SDL3/SDL.h>

#include "quorvi_probe.h"

#ifdef CHECK_PROGRAM_INCLUDE_PATH
/* The loader's build adds SDL 3's header folder for the loader's files alone. */
#if defined(__has_include)
#if __has_include("SDL.h")
#error "SDL.h is on the include path of the program's own source"
#endif
#endif
#endif

#define SKIPPED 77
#define SIZE 4

static int failures;

static void check(int holds, const char *what)
{
    SDL_Log("  %s %s", holds ? "ok    " : "FAILED", what);
    if (!holds)
        failures++;
}

static void checkBufferRoundTrip(void)
{
    GLuint buffer = 0;
    unsigned char written[16], read[16];
    void *mapped;
    int i;
    for (i = 0; i < 16; i++)
        written[i] = (unsigned char)(3 * i + 1);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof written, NULL, GL_STATIC_DRAW);
    mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    check(mapped != NULL, "glMapBufferRange mapped the buffer");
    if (mapped == NULL)
        return;
    SDL_memcpy(mapped, written, sizeof written);
    check(glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE, "glUnmapBuffer");
    SDL_memset(read, 0, sizeof read);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof read, read);
    check(SDL_memcmp(written, read, sizeof read) == 0, "glGetBufferSubData read back what was written");
    glDeleteBuffers(1, &buffer);
}

static void checkFramebuffer(void)
{
    GLuint framebuffer = 0, renderbuffer = 0;
    unsigned char pixel[4] = {0, 0, 0, 0};
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, SIZE, SIZE);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    check(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "the framebuffer is complete");
    glViewport(0, 0, SIZE, SIZE);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SDL_Log("  framebuffer pixel: %d %d %d %d", pixel[0], pixel[1], pixel[2], pixel[3]);
    check(pixel[0] == 0 && pixel[1] == 255 && pixel[2] == 0 && pixel[3] == 255,
          "the framebuffer's pixel reads back as cleared");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &renderbuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

int main(int argc, char **argv)
{
    SDL_Window *window;
    SDL_GLContext context;
    GLint major = 0, extensions = 0;
    int lacking;
    (void)argc;
    (void)argv;
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        SDL_Log("skipped: SDL's video could not start: %s", SDL_GetError());
        return SKIPPED;
    }
    window = SDL_CreateWindow("sdl3_program", SIZE, SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : NULL;
    if (context == NULL) {
        SDL_Log("skipped: no OpenGL context here (%s): Debian needs libegl1, libegl-mesa0 and libgl1-mesa-dri",
                SDL_GetError());
        SDL_Quit();
        return SKIPPED;
    }
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    SDL_Log("OpenGL %s on SDL %d.%d.%d's \"%s\" video driver", (const char *)glGetString(GL_VERSION),
            SDL_VERSIONNUM_MAJOR(SDL_GetVersion()), SDL_VERSIONNUM_MINOR(SDL_GetVersion()),
            SDL_VERSIONNUM_MICRO(SDL_GetVersion()), SDL_GetCurrentVideoDriver());
    if (major < 3) {
        SDL_Log("skipped: the context is older than OpenGL 3.0");
        SDL_GL_DestroyContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return SKIPPED;
    }

    lacking = quorvi_probe();
    SDL_Log("  quorvi_probe() returned %d", lacking);
    check(lacking >= 0 && QUORVI_GL_VERSION_3_0 == 1, "the probe found GL_VERSION_3_0 complete");
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    check(extensions > 0 && glGetStringi(GL_EXTENSIONS, 0) != NULL &&
              glGetStringi(GL_EXTENSIONS, (GLuint)extensions - 1) != NULL,
          "glGetStringi names the context's extensions");
    checkBufferRoundTrip();
    checkFramebuffer();
    check(glGetError() == GL_NO_ERROR, "no GL error");

    SDL_GL_DestroyContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    SDL_Log("%s", failures == 0 ? "sdl3_program: every check held" : "sdl3_program: a check failed");
    return failures == 0 ? 0 : 1;
}
