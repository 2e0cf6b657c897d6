/* Drives quorvi's own form of the GL and WGL loaders and their probe
   companions (of probe_glext.h and probe_wglext.h) against the probe driver
   through copies of pointers taken after a probe, as an engine's table
   filled once the context is up holds them. A copy of an offered block's
   pointer holds its lazy stub. When a later probe finds the block lacking,
   the loader's pointer is the missing stub, the copy still the lazy one: a
   call through the copy must reach the missing stub too (the handler, a
   zero result, no lookup, no call of the driver) and leave the loader's
   pointer as the probe set it. Once a probe finds the block again, the copy
   binds again, once. */
#include <stdio.h>

#include "check.h"
#include "probe_driver.h"
#include "probe_missing_calls.h"
#include "shared_recordings.h"

static void checkGlCopyThroughProbes(void)
{
    static const char *const buffers[] = {"GL_ARB_vertex_buffer_object"};
    static const struct PlayedContext offering = {"4.6", "", buffers, 1};
    static const struct PlayedContext lacking = {"4.6", "", NULL, 0};
    PFNGLISBUFFERARBPROC copy;
    playContext(offering);
    CHECK(quorvi_probe() == 2);
    copy = glIsBufferARB;
    recordedLookupCount = 0;
    CHECK(copy(7) == GL_TRUE && copy(8) == GL_FALSE);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glIsBufferARB") && isBufferArbCalls == 2);

    playContext(lacking);
    CHECK(quorvi_probe() == 3);
    recordedLookupCount = 0;
    CHECK_MISSING(copy(7), "glIsBufferARB", "GL_ARB_vertex_buffer_object");
    CHECK(recordedLookupCount == 0 && isBufferArbCalls == 2);
    CHECK_MISSING(glIsBufferARB(7), "glIsBufferARB", "GL_ARB_vertex_buffer_object");

    playContext(offering);
    CHECK(quorvi_probe() == 2);
    recordedLookupCount = 0;
    CHECK(copy(9) == GL_TRUE && copy(9) == GL_TRUE);
    CHECK(recordedLookupCount == 1 && isBufferArbCalls == 4 && glIsBufferARB == driverIsBufferARB);
    printf("glIsBufferARB: a copy taken after a probe binds once, reaches the missing stub once a probe finds "
           "GL_ARB_vertex_buffer_object lacking, and binds once again when a probe finds it\n");
}

static void checkWglCopyThroughProbes(void)
{
    static int deviceContext;
    static const struct DriverWglContext offering = {(HDC)&deviceContext,
                                                     "WGL_ARB_extensions_string WGL_ARB_buffer_region", NULL};
    static const struct DriverWglContext lacking = {(HDC)&deviceContext, "WGL_ARB_extensions_string", NULL};
    PFNWGLSAVEBUFFERREGIONARBPROC copy;
    int region = 0;
    makeWglCurrent(offering);
    CHECK(saldrin_probe() == 3);
    copy = wglSaveBufferRegionARB;
    recordedLookupCount = 0;
    CHECK(copy(&region, 1, 2, 3, 4) == 1234 && copy(&region, 4, 3, 2, 1) == 4321);
    CHECK(recordedLookupCount == 1 && lastLookupWas("wglSaveBufferRegionARB") && saveBufferRegionCalls.count == 2);

    makeWglCurrent(lacking);
    CHECK(saldrin_probe() == 4);
    recordedLookupCount = 0;
    CHECK_MISSING(copy(&region, 1, 2, 3, 4), "wglSaveBufferRegionARB", "WGL_ARB_buffer_region");
    CHECK(recordedLookupCount == 0 && saveBufferRegionCalls.count == 2);
    CHECK_MISSING(wglSaveBufferRegionARB(&region, 1, 2, 3, 4), "wglSaveBufferRegionARB", "WGL_ARB_buffer_region");

    makeWglCurrent(offering);
    CHECK(saldrin_probe() == 3);
    recordedLookupCount = 0;
    CHECK(copy(&region, 5, 6, 7, 8) == 5678 && copy(&region, 5, 6, 7, 8) == 5678);
    CHECK(recordedLookupCount == 1 && saveBufferRegionCalls.count == 4);
    CHECK(wglSaveBufferRegionARB == recordingSaveBufferRegion);
    printf("wglSaveBufferRegionARB: the same through probes of WGL_ARB_buffer_region\n");
}

int main(void)
{
    quorvi_set_missing_handler(recordMissingCall);
    saldrin_set_missing_handler(recordMissingCall);
    checkGlCopyThroughProbes();
    checkWglCopyThroughProbes();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
