/* The GLX loader and its companion against a played GLX: SDL_GL_GetProcAddress
   is this file's, and answers with the played functions below. Built with
   quorvi's loader and companion of glxext.h for GLX_VERSION_1_3,
   GLX_ARB_create_context, GLX_MESA_query_renderer and
   GLX_NV_delay_before_swap. It checks that
   - a stub looks its entry point up once, also when called through a copy of
     the pointer taken before, and passes arguments and result through;
   - the probe gives -1 and changes nothing without a current context;
   - the flags follow glXQueryVersion and the extensions string of the
     context's screen (GLX_SCREEN from glXQueryContext), and the probe returns
     the number of lacking blocks;
   - a lacking block's entry points reach the handler with their block, and a
     re-probe puts the lazy stubs back.
   Exit status 0 and "all checks passed" when every check held. */
#include <stdio.h>
#include <string.h>

#include "quorvi_glx_probe.h"

static int failures;

static void check(int holds, const char *what)
{
    printf("  %s %s\n", holds ? "ok    " : "FAILED", what);
    failures += !holds;
}

/* ---- the played GLX ---- */

/* DefaultScreen reads the display's default_screen: a zeroed block stands in
   for Xlib's display, screen 0. */
static union {
    char bytes[4096];
    void *pointer;
    long double number;
} displayMemory;
static int dummyContext;
static GLXContext currentContext;
static int major = 1, minor = 4;
static int contextScreen = 1;
static int askedScreen = -1;
static const char *screenExtensions = "";
static int createCalls;
static Bool lastDirect;

static Display *playedGetCurrentDisplay(void)
{
    return currentContext != NULL ? (Display *)&displayMemory : NULL;
}

static GLXContext playedGetCurrentContext(void)
{
    return currentContext;
}

static Bool playedQueryVersion(Display *dpy, int *majorOut, int *minorOut)
{
    (void)dpy;
    *majorOut = major;
    *minorOut = minor;
    return True;
}

static int playedQueryContext(Display *dpy, GLXContext ctx, int attribute, int *value)
{
    (void)dpy;
    (void)ctx;
    if (attribute == GLX_SCREEN)
        *value = contextScreen;
    return Success;
}

static const char *playedQueryExtensionsString(Display *dpy, int screen)
{
    (void)dpy;
    askedScreen = screen;
    return screenExtensions;
}

static GLXContext playedCreateContextAttribsARB(Display *dpy, GLXFBConfig config, GLXContext share, Bool direct,
                                                const int *attributes)
{
    (void)dpy;
    (void)config;
    (void)share;
    (void)attributes;
    ++createCalls;
    lastDirect = direct;
    return (GLXContext)&dummyContext;
}

static const struct {
    const char *name;
    void *function;
} played[] = {
    {"glXGetCurrentDisplay", (void *)playedGetCurrentDisplay},
    {"glXGetCurrentContext", (void *)playedGetCurrentContext},
    {"glXQueryVersion", (void *)playedQueryVersion},
    {"glXQueryContext", (void *)playedQueryContext},
    {"glXQueryExtensionsString", (void *)playedQueryExtensionsString},
    {"glXCreateContextAttribsARB", (void *)playedCreateContextAttribsARB},
};

static int lookups[sizeof played / sizeof played[0]];

void *SDL_GL_GetProcAddress(const char *proc)
{
    size_t i;
    for (i = 0; i < sizeof played / sizeof played[0]; ++i) {
        if (strcmp(proc, played[i].name) == 0) {
            ++lookups[i];
            return played[i].function;
        }
    }
    return NULL;
}

void SDL_LogError(int category, const char *fmt, ...)
{
    (void)category;
    (void)fmt;
}

/* ---- the handler ---- */

static int heard;
static char heardFunction[64], heardBlock[64];

static void hear(const char *function, const char *block)
{
    ++heard;
    snprintf(heardFunction, sizeof heardFunction, "%s", function);
    snprintf(heardBlock, sizeof heardBlock, "%s", block);
}

static int heardOnce(const char *function, const char *block)
{
    const int once = heard == 1 && strcmp(heardFunction, function) == 0 && strcmp(heardBlock, block) == 0;
    heard = 0;
    return once;
}

int main(void)
{
    Display *display = (Display *)&displayMemory;
    GLXContext (*copy)(Display *, GLXFBConfig, GLXContext, Bool, const int *) = glXCreateContextAttribsARB;
    unsigned int value = 7;
    int lacking;

    check(lookups[5] == 0, "nothing is looked up before the first call");
    check(copy(display, NULL, NULL, True, NULL) == (GLXContext)&dummyContext && lastDirect == True,
          "a call through a copy of the pointer passes arguments and result through");
    check(glXCreateContextAttribsARB(display, NULL, NULL, False, NULL) == (GLXContext)&dummyContext &&
              lastDirect == False && createCalls == 2 && lookups[5] == 1,
          "glXCreateContextAttribsARB is looked up once, also through the copy");

    quorvi_glx_set_missing_handler(hear);
    check(quorvi_glx_probe() == -1 && !QUORVI_GLX_GLX_ARB_create_context && askedScreen == -1,
          "no current context: -1, and nothing changes");

    currentContext = (GLXContext)&dummyContext;
    screenExtensions = "GLX_ARB_create_context GLX_EXT_swap_control";
    lacking = quorvi_glx_probe();
    check(askedScreen == contextScreen, "the extensions are those of the context's screen");
    check(QUORVI_GLX_GLX_VERSION_1_3 && QUORVI_GLX_GLX_ARB_create_context && !QUORVI_GLX_GLX_MESA_query_renderer &&
              !QUORVI_GLX_GLX_NV_delay_before_swap && lacking == 2,
          "the flags follow GLX 1.4 and the screen's extensions; two blocks lack");
    check(glXDelayBeforeSwapNV(display, 0, 0.5f) == False &&
              heardOnce("glXDelayBeforeSwapNV", "GLX_NV_delay_before_swap"),
          "a lacking extension's entry point reaches the handler with its block");
    check(glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VERSION_MESA, &value) == False && value == 7 &&
              heardOnce("glXQueryCurrentRendererIntegerMESA", "GLX_MESA_query_renderer"),
          "its return is a zero of the return type, and its parameters are left alone");
    check(glXCreateContextAttribsARB(display, NULL, NULL, True, NULL) == (GLXContext)&dummyContext && heard == 0,
          "an offered block's entry point still calls the driver");

    major = 1;
    minor = 2;
    screenExtensions = "GLX_NV_delay_before_swap";
    lacking = quorvi_glx_probe();
    check(!QUORVI_GLX_GLX_VERSION_1_3 && !QUORVI_GLX_GLX_ARB_create_context && QUORVI_GLX_GLX_NV_delay_before_swap &&
              lacking == 3,
          "a re-probe reads the version and extensions afresh");
    check(glXCreateContextAttribsARB(display, NULL, NULL, True, NULL) == NULL &&
              heardOnce("glXCreateContextAttribsARB", "GLX_ARB_create_context"),
          "a block lacking now reaches the handler");

    printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures != 0;
}
