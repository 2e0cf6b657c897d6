/* The EGL loader and its companion against a played EGL: SDL_GL_GetProcAddress
   is this file's, and answers with the played functions below (NULL for any
   other name, as SDL's EGL drivers do). Built with quorvi's loader and
   companion of egl.h and eglext.h for EGL_VERSION_1_5, EGL_KHR_fence_sync,
   EGL_KHR_image_base, EGL_EXT_platform_base and EGL_ANDROID_native_fence_sync.
   It checks that
   - a stub looks its entry point up once, also when called through a copy of
     the pointer taken before, and passes arguments and result through;
   - the probe gives -1 and changes nothing without a current display;
   - the flags follow the display's EGL_EXTENSIONS, the client extensions and
     EGL_VERSION, and the probe returns the number of lacking blocks;
   - a lacking block's entry points reach the handler with their block, and
     a re-probe after the display changed puts the lazy stubs back.
   Exit status 0 and "all checks passed" when every check held. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "quorvi_egl_probe.h"

static int failures;

static void check(int holds, const char *what)
{
    printf("  %s %s\n", holds ? "ok    " : "FAILED", what);
    failures += !holds;
}

/* ---- the played EGL ---- */

static int dummyDisplay;
static EGLDisplay currentDisplay = EGL_NO_DISPLAY;
static const char *displayExtensions = "";
static const char *clientExtensions = "";
static const char *version = "";
static int createSyncCalls;
static EGLenum lastSyncType;

static EGLDisplay EGLAPIENTRY playedGetCurrentDisplay(void)
{
    return currentDisplay;
}

static const char *EGLAPIENTRY playedQueryString(EGLDisplay dpy, EGLint name)
{
    if (name == EGL_EXTENSIONS)
        return dpy == EGL_NO_DISPLAY ? clientExtensions : displayExtensions;
    return name == EGL_VERSION && dpy != EGL_NO_DISPLAY ? version : NULL;
}

static EGLSyncKHR EGLAPIENTRY playedCreateSyncKHR(EGLDisplay dpy, EGLenum type, const EGLint *attrib_list)
{
    (void)attrib_list;
    ++createSyncCalls;
    lastSyncType = type;
    return (EGLSyncKHR)dpy;
}

static EGLSync EGLAPIENTRY playedCreateSync(EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list)
{
    (void)type;
    (void)attrib_list;
    return (EGLSync)dpy;
}

static const struct {
    const char *name;
    void *function;
} played[] = {
    {"eglGetCurrentDisplay", (void *)playedGetCurrentDisplay},
    {"eglQueryString", (void *)playedQueryString},
    {"eglCreateSyncKHR", (void *)playedCreateSyncKHR},
    {"eglCreateSync", (void *)playedCreateSync},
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
    const EGLDisplay display = (EGLDisplay)&dummyDisplay;
    EGLSyncKHR (EGLAPIENTRY *copy)(EGLDisplay, EGLenum, const EGLint *) = eglCreateSyncKHR;
    int lacking;

    check(lookups[2] == 0, "nothing is looked up before the first call");
    check(copy(display, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)display && lastSyncType == EGL_SYNC_FENCE_KHR,
          "a call through a copy of the pointer passes arguments and result through");
    check(eglCreateSyncKHR(display, EGL_SYNC_REUSABLE_KHR, NULL) == (EGLSyncKHR)display &&
              lastSyncType == EGL_SYNC_REUSABLE_KHR && createSyncCalls == 2,
          "the bound pointer calls the driver");
    check(copy(display, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)display && lookups[2] == 1,
          "eglCreateSyncKHR is looked up once, also through the copy");

    quorvi_egl_set_missing_handler(hear);
    check(quorvi_egl_probe() == -1 && !QUORVI_EGL_EGL_KHR_fence_sync && lookups[3] == 0,
          "no current display: -1, and nothing changes");

    currentDisplay = display;
    displayExtensions = "EGL_KHR_image_base EGL_KHR_fence_sync";
    clientExtensions = "EGL_EXT_client_extensions EGL_EXT_platform_base";
    version = "1.4 played";
    lacking = quorvi_egl_probe();
    check(QUORVI_EGL_EGL_KHR_fence_sync && QUORVI_EGL_EGL_KHR_image_base && QUORVI_EGL_EGL_EXT_platform_base,
          "the display's and the client's extensions are offered");
    check(!QUORVI_EGL_EGL_ANDROID_native_fence_sync && !QUORVI_EGL_EGL_VERSION_1_5,
          "an unlisted extension and a newer version block lack");
    check(lacking == 2, "the probe returns the number of lacking blocks");
    check(eglDupNativeFenceFDANDROID(display, EGL_NO_SYNC_KHR) == 0 &&
              heardOnce("eglDupNativeFenceFDANDROID", "EGL_ANDROID_native_fence_sync"),
          "a lacking extension's entry point reaches the handler with its block");
    check(eglCreateSync(display, EGL_SYNC_FENCE, NULL) == EGL_NO_SYNC && heardOnce("eglCreateSync", "EGL_VERSION_1_5"),
          "a lacking version's entry point reaches the handler with its block");
    check(eglCreateSyncKHR(display, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)display && heard == 0,
          "an offered block's entry point still calls the driver");

    version = "1.5 played";
    displayExtensions = "EGL_ANDROID_native_fence_sync";
    clientExtensions = NULL;
    lacking = quorvi_egl_probe();
    check(lacking == 3 && QUORVI_EGL_EGL_VERSION_1_5 && QUORVI_EGL_EGL_ANDROID_native_fence_sync &&
              !QUORVI_EGL_EGL_KHR_fence_sync && !QUORVI_EGL_EGL_EXT_platform_base,
          "a re-probe reads the display afresh (no client extensions at all)");
    check(eglCreateSync(display, EGL_SYNC_FENCE, NULL) == (EGLSync)display && heard == 0 && lookups[3] == 1,
          "a block offered now binds its entry point through the lazy stub");
    check(eglCreateSyncKHR(display, EGL_SYNC_FENCE_KHR, NULL) == EGL_NO_SYNC_KHR &&
              heardOnce("eglCreateSyncKHR", "EGL_KHR_fence_sync"),
          "a block lacking now reaches the handler");

    printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures != 0;
}
