/* Drives the GL ES probe companion of the system's GL ES headers (GL ES 2.0
   to 3.2 and three extensions, one without entry points) against the GL ES
   probe driver: the flags and count that quorvi_es_probe() gives for GL ES
   1, 2 and 3 and desktop version strings, listed both ways; the missing
   stubs, their handler and their zero results; the lazy stubs of offered
   blocks. With the argument "default", a missing entry point is called with
   the default handler, which must log and abort. */
#include <stdio.h>

#include "check.h"
#include "context_cases.h"
#include "es_probe_driver.h"
#include "probe_flags.h"
#include "probe_missing_calls.h"

static const struct BlockFlag blocks[] = {
    {"GL_ES_VERSION_2_0", &QUORVI_ES_GL_ES_VERSION_2_0},
    {"GL_ES_VERSION_3_0", &QUORVI_ES_GL_ES_VERSION_3_0},
    {"GL_ES_VERSION_3_1", &QUORVI_ES_GL_ES_VERSION_3_1},
    {"GL_ES_VERSION_3_2", &QUORVI_ES_GL_ES_VERSION_3_2},
    {"GL_OES_depth24", &QUORVI_ES_GL_OES_depth24},
    {"GL_OES_mapbuffer", &QUORVI_ES_GL_OES_mapbuffer},
    {"GL_OES_vertex_array_object", &QUORVI_ES_GL_OES_vertex_array_object},
};
#define BLOCK_COUNT ((int)(sizeof blocks / sizeof blocks[0]))

/* The stubs the loader starts with, taken before anything can change them. */
static quorvi_es_pointers lazy;

static const char *const allListed[] = {"GL_OES_depth24", "GL_OES_mapbuffer", "GL_OES_vertex_array_object"};
static const struct PlayedContext everything = {"OpenGL ES 3.2 Mesa 22.3.6", "", allListed, 3};

static void checkNoContext(void)
{
    static const struct PlayedContext noContext = {NULL, NULL, NULL, 0};
    playContext(noContext);
    CHECK(quorvi_es_probe() == -1);
    CHECK_OFFERED(blocks, "");
    CHECK(glMapBufferOES == lazy.glMapBufferOES && glGetString == lazy.glGetString);
    CHECK(playedQueries.versionReads == 1 && playedQueries.extensionStringReads == 0);
    printf("no context: -1, nothing set\n");
}

static void checkFlagsOfEachContext(void)
{
    static const char *const es32[] = {"GL_OES_vertex_array_object", "GL_ES_VERSION_3_2", "GL_OES_depth24"};
    static const char *const es30[] = {"GL_OES_mapbuffer"};
    static const struct ContextCase cases[] = {
        /* Names that only begin or end like a wanted one, and blanks anywhere. */
        {{"OpenGL ES 2.0 Mesa", "  GL_OES_map GL_OES_mapbuffer_extra  GL_OES_depth24 GL_OES_mapbuffer ", NULL, 0},
         BY_STRING, "GL_ES_VERSION_2_0 GL_OES_depth24 GL_OES_mapbuffer ", 4},
        /* A version block's name in the listing does not count; the string is not read. */
        {{"OpenGL ES 3.2 Mesa 22.3.6", "GL_OES_mapbuffer", es32, 3}, BY_INDEX,
         "GL_ES_VERSION_2_0 GL_ES_VERSION_3_0 GL_ES_VERSION_3_1 GL_ES_VERSION_3_2 GL_OES_depth24 "
         "GL_OES_vertex_array_object ",
         1},
        {{"OpenGL ES 3.0 build 1.13", "", es30, 1}, BY_INDEX, "GL_ES_VERSION_2_0 GL_ES_VERSION_3_0 GL_OES_mapbuffer ", 4},
        {{"OpenGL ES 3.1", "", NULL, 0}, BY_INDEX, "GL_ES_VERSION_2_0 GL_ES_VERSION_3_0 GL_ES_VERSION_3_1 ", 4},
        /* GL ES 1 is below every version block and lists in the string. */
        {{"OpenGL ES-CM 1.1", "GL_OES_mapbuffer", NULL, 0}, BY_STRING, "GL_OES_mapbuffer ", 6},
        {{"OpenGL ES-CL 1.1", "", NULL, 0}, BY_STRING, "", 7},
        /* A desktop context offers no GL ES version, whatever its number. */
        {{"4.6", "GL_OES_depth24", allListed, 3}, BY_STRING, "GL_OES_depth24 ", 6},
    };
    CHECK(brokenContextCases(cases, (int)(sizeof cases / sizeof cases[0]), quorvi_es_probe, blocks, BLOCK_COUNT) == 0);
    printf("flags and lacking count of %d contexts\n", (int)(sizeof cases / sizeof cases[0]));
}

static void checkMissingStubs(void)
{
    static const struct PlayedContext es1 = {"OpenGL ES-CM 1.1", "", NULL, 0};
    static const GLchar *const sources[] = {"void main() {}"};
    playContext(es1);
    CHECK(quorvi_es_probe() == BLOCK_COUNT);
    quorvi_es_set_missing_handler(recordMissingCall);
    recordedLookupCount = 0;
    forgetMissingCalls();
    glDrawArraysIndirect(GL_TRIANGLES, NULL);
    CHECK(onlyMissingCallWas("glDrawArraysIndirect", "GL_ES_VERSION_3_1"));
    CHECK_MISSING(glGetString(GL_VERSION), "glGetString", "GL_ES_VERSION_2_0");
    CHECK_MISSING(glCheckFramebufferStatus(GL_FRAMEBUFFER), "glCheckFramebufferStatus", "GL_ES_VERSION_2_0");
    CHECK_MISSING(glMapBufferRange(GL_ARRAY_BUFFER, 0, 16, GL_MAP_READ_BIT), "glMapBufferRange", "GL_ES_VERSION_3_0");
    CHECK_MISSING(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), "glFenceSync", "GL_ES_VERSION_3_0");
    CHECK_MISSING(glCreateShaderProgramv(GL_VERTEX_SHADER, 1, sources), "glCreateShaderProgramv", "GL_ES_VERSION_3_1");
    CHECK_MISSING(glGetGraphicsResetStatus(), "glGetGraphicsResetStatus", "GL_ES_VERSION_3_2");
    CHECK_MISSING(glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES), "glMapBufferOES", "GL_OES_mapbuffer");
    CHECK_MISSING(glUnmapBufferOES(GL_ARRAY_BUFFER), "glUnmapBufferOES", "GL_OES_mapbuffer");
    CHECK_MISSING(glIsVertexArrayOES(1), "glIsVertexArrayOES", "GL_OES_vertex_array_object");
    /* Had a call gone on to the driver, its answer would not be zero. */
    CHECK(recordedLookupCount == 0 && driverCalls == 0);
    printf("missing stubs: the handler sees the entry point and its block, every call returns zero\n");
}

/* Under wine the pointers are __stdcall: see probe_gl_check.c. */
static void checkCallersStackAfterMissingCalls(void)
{
    const uintptr_t before = stackMark();
    int i;
    for (i = 0; i < 1000; ++i) {
        glDrawElementsInstancedBaseVertex(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, NULL, 2, 5);
        glClientWaitSync(NULL, 1, 0x100000002ull);
    }
    CHECK_STACK_AT(before);
    printf("the caller's stack is where it was after 2000 calls of missing stubs\n");
}

/* Follows checkMissingStubs: the probe puts the missing stubs back first. */
static void checkOfferedBlocksStayLazy(void)
{
    playContext(everything);
    CHECK(quorvi_es_probe() == 0);
    CHECK(glIsVertexArrayOES == lazy.glIsVertexArrayOES && glCheckFramebufferStatus == lazy.glCheckFramebufferStatus);
    CHECK(onlyQueriesLookedUp());
    recordedLookupCount = 0;
    CHECK(glIsVertexArrayOES(7) == GL_TRUE && glIsVertexArrayOES(8) == GL_FALSE);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glIsVertexArrayOES"));
    CHECK(glIsVertexArrayOES == driverIsVertexArrayOES && driverCalls == 2);
    CHECK(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
    CHECK(glCheckFramebufferStatus == driverCheckFramebufferStatus && lastLookupWas("glCheckFramebufferStatus"));
    printf("offered blocks: the lazy stubs stay until the first call binds them\n");
}

static int callWithDefaultHandler(void)
{
    static const char *const withoutMapbuffer[] = {"GL_OES_depth24", "GL_OES_vertex_array_object"};
    static const struct PlayedContext context = {"OpenGL ES 3.2", "", withoutMapbuffer, 2};
    playContext(context);
    quorvi_es_probe();
    printf("calling glMapBufferOES, which the context lacks\n");
    fflush(stdout);
    glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES);
    printf("the call returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    (void)argv;
    quorvi_es_save_pointers(&lazy);
    if (argc > 1)
        return callWithDefaultHandler();
    CHECK(lazy.probed == 0 && lazy.glMapBufferOES == glMapBufferOES && lazy.glGetString == glGetString);
    checkNoContext();
    checkFlagsOfEachContext();
    checkMissingStubs();
    checkCallersStackAfterMissingCalls();
    checkOfferedBlocksStayLazy();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
