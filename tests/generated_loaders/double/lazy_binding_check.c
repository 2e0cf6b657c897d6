/* Drives the generated GL and WGL loaders against the recording driver and
   checks what a stub does: one lookup by the entry point's own name on the
   first call, arguments and return value passed through unchanged, and later
   calls straight to the driver. With the argument "missing", the lookup of
   glIsBufferARB fails and the stub's assertion must end the program. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "recording_driver.h"

#ifdef NDEBUG
#error "the check of a failed lookup needs the stubs' assert"
#endif

static void checkVoidGlEntryPoint(void)
{
    /* The pointer is copied before the first call, since that call makes the variable point at the
       driver's function. The check below shows that the variable did not start out bound. */
    const PFNGLBINDBUFFERARBPROC stub = glBindBufferARB;
    CHECK(stub != recordingBindBuffer);
    glBindBufferARB(0x8892, 42);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glBindBufferARB"));
    CHECK(glBindBufferARB == recordingBindBuffer);
    CHECK(bindBufferCalls.count == 1 && bindBufferCalls.args[0] == 0x8892 && bindBufferCalls.args[1] == 42);
    /* Two further calls with new arguments: the lookup count must stay at 1 while the driver's
       count reaches 3 and its record holds the last pair, 3 and 4. */
    glBindBufferARB(1, 2);
    glBindBufferARB(3, 4);
    CHECK(recordedLookupCount == 1);
    CHECK(bindBufferCalls.count == 3 && bindBufferCalls.args[0] == 3 && bindBufferCalls.args[1] == 4);
    printf("glBindBufferARB: looked up once as \"glBindBufferARB\" over 3 calls, arguments passed through\n");
}

static void checkValueReturningGlEntryPoints(void)
{
    GLuint names[3] = {0, 0, 0};
    /* The two calls expect opposite answers, so a stub returning a constant would fail one of
       them. The first goes through the lookup, the second straight to the driver. */
    CHECK(glIsBufferARB(7) == GL_TRUE);
    CHECK(lastLookupWas("glIsBufferARB"));
    CHECK(glIsBufferARB(8) == GL_FALSE);
    CHECK(isBufferCalls.count == 2 && isBufferCalls.args[0] == 8);
    glGenBuffersARB(3, names);
    CHECK(lastLookupWas("glGenBuffersARB"));
    /* Comparing the pointer with names shows that the caller's own array reached the driver, not a
       copy. */
    CHECK(genBuffersCalls.pointer == names && genBuffersCalls.args[0] == 3);
    CHECK(names[0] == 100 && names[1] == 101 && names[2] == 102);
    /* Each result depends on its argument: 0x8D40 ^ 0x5A5A is 0xD71A, and 0x8CA9 ^ 0x5A5A is
       0xD6F3. The first call resolves the pointer and the second uses it, so both paths must
       return the value whole. */
    CHECK(glCheckFramebufferStatusEXT(0x8D40) == (0x8D40 ^ 0x5A5Au));
    CHECK(glCheckFramebufferStatusEXT(0x8CA9) == (0x8CA9 ^ 0x5A5Au));
    CHECK(lastLookupWas("glCheckFramebufferStatusEXT"));
    /* The count runs on from checkVoidGlEntryPoint: 1 lookup there plus 3 here. A new entry point
       called earlier shifts this total and the one in checkWglEntryPoints. */
    CHECK(recordedLookupCount == 4);
    printf("glIsBufferARB, glGenBuffersARB, glCheckFramebufferStatusEXT: one lookup each, "
           "return values and output array passed through\n");
}

static void checkWglEntryPoints(void)
{
    int region = 0;
    const PFNWGLDELETEBUFFERREGIONARBPROC stub = wglDeleteBufferRegionARB;
    CHECK(stub != recordingDeleteBufferRegion);
    wglDeleteBufferRegionARB(&region);
    CHECK(lastLookupWas("wglDeleteBufferRegionARB"));
    CHECK(wglDeleteBufferRegionARB == recordingDeleteBufferRegion);
    CHECK(deleteBufferRegionCalls.count == 1 && deleteBufferRegionCalls.pointer == &region);
    /* The expected results spell the four numbers in order, 1, 2, 3, 4 as 1234 and then 4321, so
       swapped or dropped arguments show. */
    CHECK(wglSaveBufferRegionARB(&region, 1, 2, 3, 4) == 1234);
    CHECK(wglSaveBufferRegionARB(&region, 4, 3, 2, 1) == 4321);
    CHECK(lastLookupWas("wglSaveBufferRegionARB"));
    CHECK(saveBufferRegionCalls.count == 2 && saveBufferRegionCalls.pointer == &region);
    CHECK(saveBufferRegionCalls.args[0] == 4 && saveBufferRegionCalls.args[3] == 1);
    /* The 4 GL lookups before this function plus 2 here. */
    CHECK(recordedLookupCount == 6);
    printf("wglDeleteBufferRegionARB (VOID), wglSaveBufferRegionARB (BOOL): one lookup each, "
           "arguments and return value passed through\n");
}

static int callWithFailingLookup(void)
{
    refuseLookupOf("glIsBufferARB");
    printf("calling glIsBufferARB, whose lookup fails\n");
    /* The assertion ends the program through abort, which need not flush stdout; without this the
       line above could be lost when output goes to a pipe. */
    fflush(stdout);
    glIsBufferARB(1);
    printf("the call returned: the failed lookup was not caught\n");
    /* Reached only if the assertion did not fire; the status of 0 then sets this outcome apart
       from an abort. */
    return 0;
}

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "missing") == 0)
        return callWithFailingLookup();
    /* Loading the program must look nothing up. The three checks below share one running count, so
       their order is fixed. */
    CHECK(recordedLookupCount == 0);
    checkVoidGlEntryPoint();
    checkValueReturningGlEntryPoints();
    checkWglEntryPoints();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
