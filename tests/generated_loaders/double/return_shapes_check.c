/* Drives the loaders of today's registry headers, converted by quorvi-classic,
   against the recording driver: one entry point of each shape of return type
   (GL: nothing, a value, a pointer, const GLubyte *; WGL: VOID, BOOL,
   const char *, and a lower-case void). Each is looked up once by its own
   name over two calls, gets its arguments unchanged and hands the driver's
   answer back, or none. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "return_shapes_driver.h"

/* One new lookup, of this name, since the count was taken. */
static int lookedUpOnce(int before, const char *name)
{
    /* Growth of exactly one rejects both a lookup that never happened and a second one for the
       same name. */
    return recordedLookupCount == before + 1 && lastLookupWas(name);
}

/* The lookup count is never reset, so each group reads it again before its first call; a stale
   value would add the lookups of the previous groups. */
static void checkGlShapes(void)
{
    int before = recordedLookupCount;
    unsigned char *mapped;
    const GLubyte *name;

    /* The two calls differ in index and buffer, so the record tells which one it holds. */
    glBindBufferBase(0x8A11, 3, 42);
    glBindBufferBase(0x8A11, 4, 43);
    /* The pointer is compared after the calls: by then the name must stand for the driver's
       function itself. */
    CHECK(lookedUpOnce(before, "glBindBufferBase") && glBindBufferBase == recordingBindBufferBase);
    CHECK(bindBufferBaseCalls.count == 2 && bindBufferBaseCalls.args[0] == 0x8A11 &&
          bindBufferBaseCalls.args[1] == 4 && bindBufferBaseCalls.args[2] == 43);
    printf("glBindBufferBase (void): one lookup over 2 calls, arguments passed through\n");

    before = recordedLookupCount;
    /* The expected values are 0xD71A here and 0xD6F3 for the next target, so a stub that returned
       a constant or its first answer again would fail. */
    CHECK(glCheckFramebufferStatus(0x8D40) == (0x8D40 ^ 0x5A5Au));
    CHECK(glCheckFramebufferStatus(0x8CA9) == (0x8CA9 ^ 0x5A5Au));
    CHECK(lookedUpOnce(before, "glCheckFramebufferStatus") && checkFramebufferStatusCalls.count == 2);
    printf("glCheckFramebufferStatus (GLenum): one lookup, the driver's values returned\n");

    before = recordedLookupCount;
    /* Offset 16 and length 32 end at byte 48 of 64, so the driver answers with a pointer, not
       NULL. */
    mapped = (unsigned char *)glMapBufferRange(0x8892, 16, 32, 0x0002);
    CHECK(mapped == mappedBytes + 16);
    /* This has to come before the second call, which overwrites the same four arguments. */
    CHECK(mapBufferRangeCalls.args[0] == 0x8892 && mapBufferRangeCalls.args[1] == 16 &&
          mapBufferRangeCalls.args[2] == 32 && mapBufferRangeCalls.args[3] == 0x0002);
    CHECK(glMapBufferRange(0x8892, 8, 4, 0x0001) == mappedBytes + 8);
    CHECK(lookedUpOnce(before, "glMapBufferRange") && glMapBufferRange == recordingMapBufferRange);
    printf("glMapBufferRange (void *): one lookup, the driver's pointer returned\n");

    before = recordedLookupCount;
    name = glGetStringi(0x1F03, 1);
    /* Indices count from 0, so 1 is the second name. The NULL test comes first because strcmp must
       not be given a null pointer. */
    CHECK(name != NULL && strcmp((const char *)name, "GL_ARB_second") == 0);
    CHECK(getStringiCalls.args[0] == 0x1F03 && getStringiCalls.args[1] == 1);
    name = glGetStringi(0x1F03, 2);
    CHECK(name != NULL && strcmp((const char *)name, "GL_ARB_third") == 0);
    CHECK(lookedUpOnce(before, "glGetStringi") && glGetStringi == recordingGetStringi);
    printf("glGetStringi (const GLubyte *): one lookup, the driver's strings returned\n");
}

static void checkWglShapes(void)
{
    /* Only the addresses of these variables matter: they serve as distinct handles and are never
       read through. */
    int region = 0, context = 0, memory = 0;
    int before = recordedLookupCount;

    wglDeleteBufferRegionARB(&region);
    wglDeleteBufferRegionARB(&context);
    CHECK(lookedUpOnce(before, "wglDeleteBufferRegionARB") && wglDeleteBufferRegionARB == recordingDeleteBufferRegion);
    /* The record holds the second call's handle, which shows that the later call reached the
       driver too. */
    CHECK(deleteBufferRegionCalls.count == 2 && deleteBufferRegionCalls.pointer == &context);
    printf("wglDeleteBufferRegionARB (VOID): one lookup, argument passed through\n");

    before = recordedLookupCount;
    /* The answer spells out the four numbers in order, so swapped arguments would show. It is also
       neither 0 nor 1, so a stub that reduced the BOOL to a truth value would fail. */
    CHECK(wglSaveBufferRegionARB(&region, 1, 2, 3, 4) == 1234);
    CHECK(wglSaveBufferRegionARB(&region, 4, 3, 2, 1) == 4321);
    CHECK(lookedUpOnce(before, "wglSaveBufferRegionARB") && saveBufferRegionCalls.pointer == &region);
    printf("wglSaveBufferRegionARB (BOOL): one lookup, the driver's values returned\n");

    before = recordedLookupCount;
    CHECK(strcmp(wglGetExtensionsStringARB((HDC)&context), "WGL_ARB_extensions_string WGL_ARB_buffer_region") == 0);
    /* Checked before the next call, which replaces the recorded pointer with NULL. */
    CHECK(getExtensionsStringCalls.pointer == &context);
    CHECK(strcmp(wglGetExtensionsStringARB(NULL), "WGL_no_context") == 0);
    CHECK(lookedUpOnce(before, "wglGetExtensionsStringARB") && getExtensionsStringCalls.count == 2);
    printf("wglGetExtensionsStringARB (const char *): one lookup, the driver's strings returned\n");

    before = recordedLookupCount;
    wglFreeMemoryNV(&memory);
    wglFreeMemoryNV(&region);
    CHECK(lookedUpOnce(before, "wglFreeMemoryNV") && freeMemoryCalls.count == 2 && freeMemoryCalls.pointer == &region);
    printf("wglFreeMemoryNV (void): one lookup, argument passed through\n");
}

int main(void)
{
    /* Nothing may be looked up before the first call of a stub; a loader that bound its functions
       at startup would fail here. */
    CHECK(recordedLookupCount == 0);
    checkGlShapes();
    checkWglShapes();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    /* The exit status and the printed verdict agree, and the test that runs this program expects
       both. */
    return failures == 0 ? 0 : 1;
}
