/* Drives quorvi's own form of the GL and WGL loaders of the sample headers
   against the recording driver through copies of their pointers taken
   before the first call, as an engine's own table of entry points holds
   them: the copy stays the stub for good, so each of a thousand calls
   through it passes the stub, which must look the entry point up once and
   hand every call on to the driver, its arguments and result unchanged. */
#include <stdio.h>

#include "check.h"
#include "recording_driver.h"

#define CALLS 1000

static void checkCopyOfVoidEntryPoint(void)
{
    const PFNGLBINDBUFFERARBPROC copy = glBindBufferARB;
    int i;
    recordedLookupCount = 0;
    for (i = 1; i <= CALLS; ++i)
        copy(0x8892, (GLuint)i);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glBindBufferARB"));
    CHECK(bindBufferCalls.count == CALLS && bindBufferCalls.args[0] == 0x8892 && bindBufferCalls.args[1] == CALLS);
    CHECK(glBindBufferARB == recordingBindBuffer);
    printf("glBindBufferARB: %d calls through a copy taken before the first, one lookup, "
           "arguments passed through\n", CALLS);
}

static void checkCopyOfValueReturningEntryPoint(void)
{
    const PFNGLISBUFFERARBPROC copy = glIsBufferARB;
    int right = 0;
    int i;
    recordedLookupCount = 0;
    for (i = 1; i <= CALLS; ++i)
        right += copy((GLuint)i) == (i % 2 == 1 ? GL_TRUE : GL_FALSE);
    CHECK(right == CALLS && isBufferCalls.count == CALLS);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glIsBufferARB"));
    CHECK(glIsBufferARB == recordingIsBuffer);
    printf("glIsBufferARB: %d calls through a copy, one lookup, every result passed through\n", CALLS);
}

static void checkCopyOfWglEntryPoint(void)
{
    const PFNWGLSAVEBUFFERREGIONARBPROC copy = wglSaveBufferRegionARB;
    int region = 0;
    int right = 0;
    int i;
    recordedLookupCount = 0;
    for (i = 1; i <= CALLS; ++i)
        right += copy(&region, i % 10, 1, 2, 3) == (i % 10) * 1000 + 123;
    CHECK(right == CALLS && saveBufferRegionCalls.count == CALLS && saveBufferRegionCalls.pointer == &region);
    CHECK(recordedLookupCount == 1 && lastLookupWas("wglSaveBufferRegionARB"));
    CHECK(wglSaveBufferRegionARB == recordingSaveBufferRegion);
    printf("wglSaveBufferRegionARB: %d calls through a copy, one lookup, every result passed through\n", CALLS);
}

int main(void)
{
    checkCopyOfVoidEntryPoint();
    checkCopyOfValueReturningEntryPoint();
    checkCopyOfWglEntryPoint();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
