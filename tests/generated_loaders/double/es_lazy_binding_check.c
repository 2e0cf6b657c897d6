/* Drives a GL ES loader of the real headers against the recording driver:
   each entry point called is looked up once, by its own name, on its first
   call, gets its arguments unchanged and hands the driver's answer back, or
   none; an entry point never called is never looked up. With the argument
   "missing", the lookup of glCheckFramebufferStatus fails and the stub's
   assertion must end the program. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "es_recording_driver.h"

#ifdef NDEBUG
#error "the check of a failed lookup needs the stubs' assert"
#endif

/* One new lookup, of this name, since the count was taken. */
static int lookedUpOnce(int before, const char *name)
{
    return recordedLookupCount == before + 1 && lastLookupWas(name);
}

static void checkVoidEntryPoints(void)
{
    int before = recordedLookupCount;
    const PFNGLBINDBUFFERPROC stub = glBindBuffer;
    CHECK(stub != recordingBindBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, 42);
    CHECK(lookedUpOnce(before, "glBindBuffer") && glBindBuffer == recordingBindBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 43);
    glBindBuffer(GL_ARRAY_BUFFER, 44);
    CHECK(recordedLookupCount == before + 1);
    CHECK(bindBufferCalls.count == 3 && bindBufferCalls.args[0] == GL_ARRAY_BUFFER && bindBufferCalls.args[1] == 44);
    printf("glBindBuffer (void): looked up once as \"glBindBuffer\" over 3 calls, arguments passed through\n");

    before = recordedLookupCount;
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    CHECK(clearColour[0] == 0.25f && clearColour[1] == 0.5f && clearColour[2] == 0.75f && clearColour[3] == 1.0f);
    glClearColor(1.0f, 0.75f, 0.5f, 0.125f);
    CHECK(lookedUpOnce(before, "glClearColor") && clearColorCalls.count == 2);
    CHECK(clearColour[0] == 1.0f && clearColour[1] == 0.75f && clearColour[2] == 0.5f && clearColour[3] == 0.125f);
    printf("glClearColor (void, floats): one lookup over 2 calls, arguments passed through\n");
}

static void checkValueReturningEntryPoints(void)
{
    int before = recordedLookupCount;
    const GLubyte *text;
    unsigned char *mapped;

    CHECK(glCheckFramebufferStatus(GL_FRAMEBUFFER) == (GL_FRAMEBUFFER ^ 0x5A5Au));
    CHECK(glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == (GL_DRAW_FRAMEBUFFER ^ 0x5A5Au));
    CHECK(lookedUpOnce(before, "glCheckFramebufferStatus") && checkFramebufferStatusCalls.count == 2);
    printf("glCheckFramebufferStatus (GLenum): one lookup, the driver's values returned\n");

    before = recordedLookupCount;
    text = glGetString(GL_VENDOR);
    CHECK(text != NULL && strcmp((const char *)text, "recording vendor") == 0);
    text = glGetString(GL_VERSION);
    CHECK(text != NULL && strcmp((const char *)text, "OpenGL ES 3.0 recording") == 0);
    CHECK(lookedUpOnce(before, "glGetString") && glGetString == recordingGetString && getStringCalls.count == 2);
    printf("glGetString (const GLubyte *): one lookup, the driver's strings returned\n");

    before = recordedLookupCount;
    mapped = (unsigned char *)glMapBufferRange(GL_ARRAY_BUFFER, 16, 32, GL_MAP_WRITE_BIT);
    CHECK(mapped == mappedBytes + 16);
    CHECK(mapBufferRangeCalls.args[0] == GL_ARRAY_BUFFER && mapBufferRangeCalls.args[1] == 16 &&
          mapBufferRangeCalls.args[2] == 32 && mapBufferRangeCalls.args[3] == GL_MAP_WRITE_BIT);
    CHECK(glMapBufferRange(GL_ARRAY_BUFFER, 8, 4, GL_MAP_READ_BIT) == mappedBytes + 8);
    CHECK(lookedUpOnce(before, "glMapBufferRange") && glMapBufferRange == recordingMapBufferRange);
    printf("glMapBufferRange (void *): one lookup, the driver's pointer returned\n");

    before = recordedLookupCount;
    CHECK(glUnmapBufferOES(GL_ARRAY_BUFFER) == GL_TRUE);
    CHECK(glUnmapBufferOES(GL_ELEMENT_ARRAY_BUFFER) == GL_FALSE);
    CHECK(lookedUpOnce(before, "glUnmapBufferOES") && unmapBufferCalls.count == 2);
    printf("glUnmapBufferOES (GLboolean, GL_OES_mapbuffer): one lookup, the driver's values returned\n");
}

static int callWithFailingLookup(void)
{
    refuseLookupOf("glCheckFramebufferStatus");
    printf("calling glCheckFramebufferStatus, whose lookup fails\n");
    fflush(stdout);
    glCheckFramebufferStatus(GL_FRAMEBUFFER);
    printf("the call returned: the failed lookup was not caught\n");
    return 0;
}

int main(int argc, char **argv)
{
    const PFNGLDRAWARRAYSPROC neverCalled = glDrawArrays;
    if (argc > 1 && strcmp(argv[1], "missing") == 0)
        return callWithFailingLookup();
    CHECK(recordedLookupCount == 0);
    checkVoidEntryPoints();
    checkValueReturningEntryPoints();
    /* Six entry points called, six lookups: glDrawArrays was never looked up. */
    CHECK(recordedLookupCount == 6 && glDrawArrays == neverCalled);
    printf("glDrawArrays, never called: never looked up, still its stub\n");
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
