/* The EGL loader and its companion against a played EGL: SDL_GL_GetProcAddress
   is this file's, recording every lookup (recorded_lookups.h) and answering
   with the played functions below (NULL for any other name, as SDL's EGL
   drivers do); the missing handler is the recording one of
   probe_missing_calls.h. Built with quorvi's loader and companion of egl.h
   and eglext.h for EGL_VERSION_1_5, EGL_KHR_fence_sync, EGL_KHR_image_base,
   EGL_EXT_platform_base and EGL_ANDROID_native_fence_sync. It checks that
   - a stub looks its entry point up once, also when called through a copy of
     the pointer taken before, and passes arguments and result through;
   - the probe gives -1 and changes nothing without a current display;
   - the flags follow the display's EGL_EXTENSIONS, the client extensions and
     EGL_VERSION, and the probe returns the number of lacking blocks;
   - a lacking block's entry points reach the handler with their block, and
     a re-probe after the display changed puts the lazy stubs back.
   Exit status 0 and "all checks passed" when every check held. */
#include <stdio.h>

#include "check.h"
#include "probe_missing_calls.h"
#include "quorvi_egl_probe.h"
#include "recorded_lookups.h"

/* ---- the played EGL ---- */

static int dummyDisplay;
#define DISPLAY ((EGLDisplay)&dummyDisplay)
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

void *SDL_GL_GetProcAddress(const char *proc)
{
    static const struct NamedFunction played[] = {
        {"eglGetCurrentDisplay", (void *)playedGetCurrentDisplay},
        {"eglQueryString", (void *)playedQueryString},
        {"eglCreateSyncKHR", (void *)playedCreateSyncKHR},
        {"eglCreateSync", (void *)playedCreateSync},
    };
    return recordedLookup(proc, played, sizeof played / sizeof played[0]);
}

/* ---- the checks ---- */

static void checkLazyStub(void)
{
    EGLSyncKHR (EGLAPIENTRY *copy)(EGLDisplay, EGLenum, const EGLint *) = eglCreateSyncKHR;
    CHECK(recordedLookupCount == 0);
    CHECK(copy(DISPLAY, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)DISPLAY && lastSyncType == EGL_SYNC_FENCE_KHR);
    CHECK(eglCreateSyncKHR(DISPLAY, EGL_SYNC_REUSABLE_KHR, NULL) == (EGLSyncKHR)DISPLAY &&
          lastSyncType == EGL_SYNC_REUSABLE_KHR && createSyncCalls == 2);
    CHECK(copy(DISPLAY, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)DISPLAY && lookupsOf("eglCreateSyncKHR") == 1);
    printf("eglCreateSyncKHR: nothing looked up before the first call, then looked up once, also through a copy "
           "of the pointer; arguments and result passed through\n");
}

static void checkNoDisplayChangesNothing(void)
{
    CHECK(quorvi_egl_probe() == -1);
    CHECK(!QUORVI_EGL_EGL_KHR_fence_sync && lookupsOf("eglCreateSync") == 0);
    printf("no current display: -1, and nothing changes\n");
}

static void checkFirstProbe(void)
{
    currentDisplay = DISPLAY;
    displayExtensions = "EGL_KHR_image_base EGL_KHR_fence_sync";
    clientExtensions = "EGL_EXT_client_extensions EGL_EXT_platform_base";
    version = "1.4 played";
    CHECK(quorvi_egl_probe() == 2);
    CHECK(QUORVI_EGL_EGL_KHR_fence_sync && QUORVI_EGL_EGL_KHR_image_base && QUORVI_EGL_EGL_EXT_platform_base);
    CHECK(!QUORVI_EGL_EGL_ANDROID_native_fence_sync && !QUORVI_EGL_EGL_VERSION_1_5);
    CHECK_MISSING(eglDupNativeFenceFDANDROID(DISPLAY, EGL_NO_SYNC_KHR), "eglDupNativeFenceFDANDROID",
                  "EGL_ANDROID_native_fence_sync");
    CHECK_MISSING(eglCreateSync(DISPLAY, EGL_SYNC_FENCE, NULL), "eglCreateSync", "EGL_VERSION_1_5");
    forgetMissingCalls();
    CHECK(eglCreateSyncKHR(DISPLAY, EGL_SYNC_FENCE_KHR, NULL) == (EGLSyncKHR)DISPLAY);
    CHECK(noMissingCall());
    printf("EGL 1.4 with the display's and the client's extensions: two blocks lack, their entry points reach "
           "the handler with their block, an offered block's still calls the driver\n");
}

static void checkReprobe(void)
{
    version = "1.5 played";
    displayExtensions = "EGL_ANDROID_native_fence_sync";
    clientExtensions = NULL;
    CHECK(quorvi_egl_probe() == 3);
    CHECK(QUORVI_EGL_EGL_VERSION_1_5 && QUORVI_EGL_EGL_ANDROID_native_fence_sync && !QUORVI_EGL_EGL_KHR_fence_sync &&
          !QUORVI_EGL_EGL_EXT_platform_base);
    forgetMissingCalls();
    CHECK(eglCreateSync(DISPLAY, EGL_SYNC_FENCE, NULL) == (EGLSync)DISPLAY && lookupsOf("eglCreateSync") == 1);
    CHECK(noMissingCall());
    CHECK_MISSING(eglCreateSyncKHR(DISPLAY, EGL_SYNC_FENCE_KHR, NULL), "eglCreateSyncKHR", "EGL_KHR_fence_sync");
    printf("a re-probe reads the display afresh (no client extensions at all): a block offered now binds "
           "through its lazy stub, one lacking now reaches the handler\n");
}

int main(void)
{
    checkLazyStub();
    quorvi_egl_set_missing_handler(recordMissingCall);
    checkNoDisplayChangesNothing();
    checkFirstProbe();
    checkReprobe();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures != 0;
}
