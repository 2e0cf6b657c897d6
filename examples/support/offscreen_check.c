/*
 * Prints and counts the results of an example's checks, and sets up and takes down the SDL window
 * and GL context they run on. Results meet in check, which adds failures to one static counter;
 * finishChecks turns that counter into the exit status, so it belongs after the last check.
 * createContextWindow works in a fixed order: video, attributes, window, context, version. A NULL
 * from it leaves the counter alone, so the caller can report a skip and not a failure. The macros
 * at the top absorb the differences between SDL2 and SDL 3.
 */
#include "offscreen_check.h"

#include <stdio.h>
#include <stdlib.h>

#ifdef WITH_SDL3
#include <SDL3/SDL_opengl.h>
#define VIDEO_DRIVER_HINT SDL_HINT_VIDEO_DRIVER
#define VIDEO_STARTED() SDL_Init(SDL_INIT_VIDEO)
#define HIDDEN_WINDOW(title, size) SDL_CreateWindow(title, size, size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
#define DELETE_CONTEXT(context) SDL_GL_DestroyContext(context)
#else
#include "SDL_opengl.h"
#define VIDEO_DRIVER_HINT SDL_HINT_VIDEODRIVER
/* SDL2's SDL_Init gives 0 on success where SDL 3's gives true; both forms of the macro are nonzero
   once video has started. */
#define VIDEO_STARTED() (SDL_Init(SDL_INIT_VIDEO) == 0)
#define HIDDEN_WINDOW(title, size) SDL_CreateWindow(title, 0, 0, size, size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
#define DELETE_CONTEXT(context) SDL_GL_DeleteContext(context)
#endif

static int failures;

void check(int holds, const char *what)
{
    printf("  %s %s\n", holds ? "ok    " : "FAILED", what);
    if (!holds)
        failures++;
}

int finishChecks(const char *everythingHeld)
{
    printf("%s\n", failures == 0 ? everythingHeld : "some checks FAILED");
    return failures == 0 ? 0 : 1;
}

void checkNoError(unsigned error, const char *what)
{
    printf("glGetError after all of it: 0x%04X\n", error);
    check(error == GL_NO_ERROR, what);
}

static int channelIs(int read, int drawn)
{
    /* A channel drawn as 128 accepts 127 to 129, while one drawn as 255 accepts 255 alone. */
    return drawn == 0 || drawn == 255 ? read == drawn : abs(read - drawn) <= 1;
}

void checkBindingShown(const char *name, void (*stub)(void), void (*now)(void), int bound)
{
    char what[160];
    SDL_snprintf(what, sizeof what, "%s: stub %p, now %p", name, (void *)stub, (void *)now);
    check(bound, what);
}

int pixelIs(const unsigned char pixel[4], int red, int green, int blue, int alpha)
{
    return channelIs(pixel[0], red) && channelIs(pixel[1], green) && channelIs(pixel[2], blue) &&
           channelIs(pixel[3], alpha);
}

int startVideo(void)
{
    /* The hint must come before SDL_Init, which picks the driver. SDL_SetHint has normal priority,
       which is why a driver named in the environment still wins. */
    SDL_SetHint(VIDEO_DRIVER_HINT, "offscreen");
    if (VIDEO_STARTED())
        return 1;
    printf("skipped: SDL's video could not start: %s\n", SDL_GetError());
    return 0;
}

SDL_Window *createHiddenWindow(const char *title, int size)
{
    return HIDDEN_WINDOW(title, size);
}

/* Asked of the driver directly: the loader's pointers are the program's to call first. */
static const char *contextString(GLenum name)
{
    typedef const GLubyte *(APIENTRY * get_string_proc)(GLenum);
    get_string_proc getString = (get_string_proc)SDL_GL_GetProcAddress("glGetString");
    return (const char *)getString(name);
}

static int contextMajorVersion(void)
{
    typedef void(APIENTRY * get_integer_proc)(GLenum, GLint *);
    typedef GLenum(APIENTRY * get_error_proc)(void);
    get_integer_proc getInteger = (get_integer_proc)SDL_GL_GetProcAddress("glGetIntegerv");
    get_error_proc getError = (get_error_proc)SDL_GL_GetProcAddress("glGetError");
    /* A failed query writes nothing, so this 0 is what an older context reports. Reading the error
       off afterwards keeps it out of the program's own glGetError at the end. */
    GLint major = 0;
    getInteger(GL_MAJOR_VERSION, &major); /* 0 (and an error, cleared) before 3.0 */
    (void)getError();
    return major;
}

static void printSkippedContext(const struct contextWanted *wanted)
{
    if (wanted->es)
        printf("skipped: no OpenGL ES %d.%d context here (%s): Debian needs libgles2, libegl1 and libgl1-mesa-dri\n",
               wanted->major, wanted->minor, SDL_GetError());
    else
        printf("skipped: no OpenGL context here (%s): Debian needs libgl1-mesa-dri and libegl1-mesa\n",
               SDL_GetError());
}

SDL_Window *createContextWindow(const struct contextWanted *wanted, SDL_GLContext *context)
{
    const char *api = wanted->es ? "OpenGL ES" : "OpenGL";
    SDL_Window *window;
    if (!startVideo())
        return NULL;
    /* SDL uses these attributes when it creates the window and the context, so they are set before
       both. */
    if (wanted->es) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, wanted->major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, wanted->minor);
    }
    window = createHiddenWindow(wanted->title, wanted->size);
    *context = window ? SDL_GL_CreateContext(window) : NULL;
    /* Catches a failed window as well as a failed context. The reason is printed before SDL_Quit,
       while SDL_GetError still holds it. When video did not start, *context is never written, so
       callers test the returned window first. */
    if (*context == NULL) {
        printSkippedContext(wanted);
        SDL_Quit();
        return NULL;
    }
    printf("%s context: %s, %s, on SDL's \"%s\" video driver\n", api, contextString(GL_RENDERER),
           contextString(GL_VERSION), SDL_GetCurrentVideoDriver());
    /* GL_MAJOR_VERSION is there from 3.0 on. */
    if (wanted->major >= 3 && contextMajorVersion() < wanted->major) {
        printf("skipped: the context is older than %s %d.%d\n", api, wanted->major, wanted->minor);
        closeContextWindow(window, *context);
        return NULL;
    }
    return window;
}

void closeContextWindow(SDL_Window *window, SDL_GLContext context)
{
    /* The context goes before the window it was made for, and SDL_Quit comes last because both
       deletions need SDL's video running. */
    DELETE_CONTEXT(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
