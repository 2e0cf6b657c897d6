/* The generated loader at work with a real driver: an OpenGL context from
   SDL2 without any display (SDL's offscreen video driver, Mesa's software
   renderer), a framebuffer object drawn into and a buffer object named,
   all through the entry points of GL_EXT_framebuffer_object and
   GL_ARB_vertex_buffer_object that quorvi.c binds on their first call.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL context could be created here. */
#include <stdio.h>

#include "SDL.h"
#include "quorvi.h"

#define SKIPPED 77

static int failures;

static void check(int holds, const char *what)
{
    printf("  %s %s\n", holds ? "ok    " : "FAILED", what);
    if (!holds)
        failures++;
}

/* The entry points this program calls, and each pointer's value as the
   loader starts it, before anything runs: its stub. */
#define ENTRY_POINTS(X)                                                                              \
    X(glGenFramebuffersEXT) X(glBindFramebufferEXT) X(glFramebufferTexture2DEXT)                     \
    X(glCheckFramebufferStatusEXT) X(glDeleteFramebuffersEXT) X(glGenBuffersARB) X(glBindBufferARB)   \
    X(glIsBufferARB) X(glDeleteBuffersARB)

#define DECLARE_STUB(name) static void (*stub_##name)(void);
ENTRY_POINTS(DECLARE_STUB)

static void captureStubs(void)
{
#define CAPTURE_STUB(name) stub_##name = (void (*)(void))name;
    ENTRY_POINTS(CAPTURE_STUB)
}

#define STILL_STUB(name) ((void (*)(void))name == stub_##name)
/* Bound: no longer the stub, and the very function SDL's lookup gives. */
#define BOUND_TO_DRIVER(name) (!STILL_STUB(name) && (void *)name == SDL_GL_GetProcAddress(#name))

static SDL_Window *createContextWindow(SDL_GLContext *context)
{
    SDL_Window *window;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); /* SDL_VIDEODRIVER, when set, wins */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        printf("skipped: SDL's video could not start: %s\n", SDL_GetError());
        return NULL;
    }
    window = SDL_CreateWindow("offscreen_gl", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    *context = window ? SDL_GL_CreateContext(window) : NULL;
    if (*context == NULL) {
        printf("skipped: no OpenGL context here (%s): Debian needs libgl1-mesa-dri and libegl1-mesa\n",
               SDL_GetError());
        SDL_Quit();
        return NULL;
    }
    printf("OpenGL context: %s, %s, on SDL's \"%s\" video driver\n", (const char *)glGetString(GL_RENDERER),
           (const char *)glGetString(GL_VERSION), SDL_GetCurrentVideoDriver());
    return window;
}

static GLuint createColourTexture(void)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
    return texture;
}

static void drawIntoFramebufferObject(void)
{
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC driverStatus;
    GLuint texture = createColourTexture();
    GLuint framebuffer = 0;
    GLint bound = 0;
    GLubyte pixel[4] = {0, 0, 0, 0};
    GLenum status;

    printf("GL_EXT_framebuffer_object:\n");
    check(STILL_STUB(glGenFramebuffersEXT) && (void *)glGenFramebuffersEXT != SDL_GL_GetProcAddress("glGenFramebuffersEXT"),
          "before its first call glGenFramebuffersEXT points at its stub, not at the driver");
    glGenFramebuffersEXT(1, &framebuffer);
    check(BOUND_TO_DRIVER(glGenFramebuffersEXT),
          "after it, glGenFramebuffersEXT points at the driver's function");
    check(framebuffer != 0, "glGenFramebuffersEXT gave a framebuffer name");

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
    check(bound == (GLint)framebuffer, "the driver reports the framebuffer object bound");

    status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    driverStatus = (PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC)SDL_GL_GetProcAddress("glCheckFramebufferStatusEXT");
    printf("  glCheckFramebufferStatusEXT through its stub: 0x%04X, called directly: 0x%04X\n", status,
           driverStatus(GL_FRAMEBUFFER_EXT));
    check(status == GL_FRAMEBUFFER_COMPLETE_EXT && status == driverStatus(GL_FRAMEBUFFER_EXT),
          "the stub returned the driver's value: the framebuffer object is complete");

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("  cleared to green and read back: %u %u %u %u\n", pixel[0], pixel[1], pixel[2], pixel[3]);
    check(pixel[0] == 0 && pixel[1] == 255 && pixel[2] == 0 && pixel[3] == 255,
          "the clear landed in the framebuffer object's texture");

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDeleteFramebuffersEXT(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

static void nameBufferObject(void)
{
    GLuint buffer = 0;
    GLboolean beforeBind, afterBind;

    printf("GL_ARB_vertex_buffer_object:\n");
    glGenBuffersARB(1, &buffer);
    /* A generated name becomes a buffer object at its first bind: the two
       answers differ only if the driver's value comes through the stub. */
    check(STILL_STUB(glIsBufferARB), "before its first call glIsBufferARB points at its stub");
    beforeBind = glIsBufferARB(buffer);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    afterBind = glIsBufferARB(buffer);
    printf("  glIsBufferARB(%u): %d before the first bind, %d after it\n", buffer, beforeBind, afterBind);
    check(beforeBind == GL_FALSE && afterBind == GL_TRUE, "glIsBufferARB returned the driver's answers");
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glDeleteBuffersARB(1, &buffer);
}

static void reportBinding(const char *name, void *stub, void *now, int bound)
{
    char what[160];
    SDL_snprintf(what, sizeof what, "%s: stub %p, now %p", name, stub, now);
    check(bound, what);
}

static void checkEveryBinding(void)
{
    printf("every pointer called, each bound to the driver's own function:\n");
#define REPORT_BINDING(name) reportBinding(#name, (void *)stub_##name, (void *)name, BOUND_TO_DRIVER(name));
    ENTRY_POINTS(REPORT_BINDING)
}

int main(int argc, char **argv)
{
    SDL_GLContext context;
    SDL_Window *window;
    GLenum error;
    (void)argc;
    (void)argv;

    captureStubs();
    window = createContextWindow(&context);
    if (window == NULL)
        return SKIPPED;
    drawIntoFramebufferObject();
    nameBufferObject();
    checkEveryBinding();
    error = glGetError();
    printf("glGetError after all of it: 0x%04X\n", error);
    check(error == GL_NO_ERROR, "no OpenGL error");

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    printf("%s\n", failures == 0 ? "the generated loader bound every entry point it was asked for"
                                 : "some checks FAILED");
    return failures == 0 ? 0 : 1;
}
