/* The GLX loader and its companion against a played GLX: SDL_GL_GetProcAddress
   is this file's, recording every lookup (recorded_lookups.h) and answering
   with the played functions below; the missing handler is the recording one
   of probe_missing_calls.h. Built with quorvi's loader and companion of
   glxext.h for GLX_VERSION_1_3, GLX_ARB_create_context,
   GLX_MESA_query_renderer and GLX_NV_delay_before_swap. It checks that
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

#include "check.h"
#include "probe_missing_calls.h"
#include "quorvi_glx_probe.h"
#include "recorded_lookups.h"

/* ---- the played GLX ---- */

/* DefaultScreen reads the display's default_screen: a zeroed block stands in
   for Xlib's display, screen 0. */
static union {
    char bytes[4096];
    void *pointer;
    long double number;
} displayMemory;
#define DISPLAY ((Display *)&displayMemory)
static int dummyContext;
#define CONTEXT ((GLXContext)&dummyContext)
static GLXContext currentContext;
static int major = 1, minor = 4;
static int contextScreen = 1;
static int askedScreen = -1;
static const char *screenExtensions = "";
static int createCalls;
static Bool lastDirect;

static Display *playedGetCurrentDisplay(void)
{
    return currentContext != NULL ? DISPLAY : NULL;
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
    return CONTEXT;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    static const struct NamedFunction played[] = {
        {"glXGetCurrentDisplay", (void *)playedGetCurrentDisplay},
        {"glXGetCurrentContext", (void *)playedGetCurrentContext},
        {"glXQueryVersion", (void *)playedQueryVersion},
        {"glXQueryContext", (void *)playedQueryContext},
        {"glXQueryExtensionsString", (void *)playedQueryExtensionsString},
        {"glXCreateContextAttribsARB", (void *)playedCreateContextAttribsARB},
    };
    return recordedLookup(proc, played, sizeof played / sizeof played[0]);
}

/* ---- the checks ---- */

static void checkLazyStub(void)
{
    GLXContext (*copy)(Display *, GLXFBConfig, GLXContext, Bool, const int *) = glXCreateContextAttribsARB;
    CHECK(recordedLookupCount == 0);
    CHECK(copy(DISPLAY, NULL, NULL, True, NULL) == CONTEXT && lastDirect == True);
    CHECK(glXCreateContextAttribsARB(DISPLAY, NULL, NULL, False, NULL) == CONTEXT && lastDirect == False &&
          createCalls == 2 && lookupsOf("glXCreateContextAttribsARB") == 1);
    printf("glXCreateContextAttribsARB: nothing looked up before the first call, then looked up once, also "
           "through a copy of the pointer; arguments and result passed through\n");
}

static void checkNoContextChangesNothing(void)
{
    CHECK(quorvi_glx_probe() == -1);
    CHECK(!QUORVI_GLX_GLX_ARB_create_context && askedScreen == -1);
    printf("no current context: -1, and nothing changes\n");
}

static void checkFirstProbe(void)
{
    unsigned int value = 7;
    currentContext = CONTEXT;
    screenExtensions = "GLX_ARB_create_context GLX_EXT_swap_control";
    CHECK(quorvi_glx_probe() == 2);
    CHECK(askedScreen == contextScreen);
    CHECK(QUORVI_GLX_GLX_VERSION_1_3 && QUORVI_GLX_GLX_ARB_create_context && !QUORVI_GLX_GLX_MESA_query_renderer &&
          !QUORVI_GLX_GLX_NV_delay_before_swap);
    CHECK_MISSING(glXDelayBeforeSwapNV(DISPLAY, 0, 0.5f), "glXDelayBeforeSwapNV", "GLX_NV_delay_before_swap");
    CHECK_MISSING(glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VERSION_MESA, &value),
                  "glXQueryCurrentRendererIntegerMESA", "GLX_MESA_query_renderer");
    CHECK(value == 7);
    forgetMissingCalls();
    CHECK(glXCreateContextAttribsARB(DISPLAY, NULL, NULL, True, NULL) == CONTEXT);
    CHECK(noMissingCall());
    printf("GLX 1.4 and the extensions of the context's screen: two blocks lack, their entry points reach the "
           "handler with their block, return zero and leave their parameters alone; an offered block's still "
           "calls the driver\n");
}

static void checkReprobe(void)
{
    major = 1;
    minor = 2;
    screenExtensions = "GLX_NV_delay_before_swap";
    CHECK(quorvi_glx_probe() == 3);
    CHECK(!QUORVI_GLX_GLX_VERSION_1_3 && !QUORVI_GLX_GLX_ARB_create_context && QUORVI_GLX_GLX_NV_delay_before_swap);
    CHECK_MISSING(glXCreateContextAttribsARB(DISPLAY, NULL, NULL, True, NULL), "glXCreateContextAttribsARB",
                  "GLX_ARB_create_context");
    printf("a re-probe reads the version and extensions afresh: a block lacking now reaches the handler\n");
}

int main(void)
{
    checkLazyStub();
    quorvi_glx_set_missing_handler(recordMissingCall);
    checkNoContextChangesNothing();
    checkFirstProbe();
    checkReprobe();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures != 0;
}
