/* Drives the GL probe companion of probe_glext.h against the probe driver:
   the flags and count that quorvi_probe() gives for each kind of context,
   the missing stubs and their handler, the lazy stubs of offered blocks, a
   second probe, and a pointer set per context. With the argument "default"
   (or "restored", after a handler was set and NULL restored the default),
   a missing entry point is called with the default handler, which must log
   and abort. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "context_cases.h"
#include "probe_driver.h"
#include "probe_flags.h"
#include "probe_missing_calls.h"

/* The expected strings below name the offered blocks in the order of this table, with a blank
   after each name. A new row changes BLOCK_COUNT, and with it the lacking counts that are written
   as plain numbers further down. */
static const struct BlockFlag blocks[] = {
    {"GL_VERSION_1_4", &QUORVI_GL_VERSION_1_4},
    {"GL_VERSION_1_5", &QUORVI_GL_VERSION_1_5},
    {"GL_VERSION_2_0", &QUORVI_GL_VERSION_2_0},
    {"GL_VERSION_2_1", &QUORVI_GL_VERSION_2_1},
    {"GL_VERSION_3_0", &QUORVI_GL_VERSION_3_0},
    {"GL_VERSION_3_2", &QUORVI_GL_VERSION_3_2},
    {"GL_VERSION_4_6", &QUORVI_GL_VERSION_4_6},
    {"GL_ARB_texture_non_power_of_two", &QUORVI_GL_ARB_texture_non_power_of_two},
    {"GL_ARB_vertex_buffer_object", &QUORVI_GL_ARB_vertex_buffer_object},
    {"GL_NV_path_rendering", &QUORVI_GL_NV_path_rendering},
};
#define BLOCK_COUNT ((int)(sizeof blocks / sizeof blocks[0]))

/* The stubs the loader starts with, taken before anything can change them. */
static quorvi_pointers lazy;

static const char *const allListed[] = {"GL_ARB_texture_non_power_of_two", "GL_ARB_vertex_buffer_object",
                                        "GL_NV_path_rendering"};
static const struct PlayedContext everything = {"4.6 (Compatibility Profile) Mesa 22.3.6", "", allListed, 3};
static const struct PlayedContext noContext = {NULL, NULL, NULL, 0};

static void checkNoContextBeforeAnyProbe(void)
{
    playContext(noContext);
    CHECK(quorvi_probe() == -1);
    CHECK_OFFERED(blocks, "");
    CHECK(glIsBufferARB == lazy.glIsBufferARB && glGenPathsNV == lazy.glGenPathsNV);
    CHECK(playedQueries.versionReads == 1 && playedQueries.extensionStringReads == 0);
    printf("no context before any probe: -1, nothing set\n");
}

static void checkFlagsOfEachContext(void)
{
    static const char *const mesa30[] = {"GL_ARB_vertex_buffer_object", "GL_VERSION_4_6", "GL_ARB_texture_non_power_of_two"};
    static const char *const es32[] = {"GL_NV_path_rendering"};
    static const struct ContextCase cases[] = {
        {{"1.1", "GL_ARB_vertex_buffer_object GL_NV_path_rendering", NULL, 0}, BY_STRING,
         "GL_ARB_vertex_buffer_object GL_NV_path_rendering ", 8},
        /* Names that only begin or end like a wanted one, and blanks anywhere. */
        {{"2.1 Mesa 22.3.6", "  GL_ARB_vertex_buffer GL_NV_path_rendering_shared_edge  GL_ARB_texture_non_power_of_two ",
          NULL, 0},
         BY_STRING, "GL_VERSION_1_4 GL_VERSION_1_5 GL_VERSION_2_0 GL_VERSION_2_1 GL_ARB_texture_non_power_of_two ", 5},
        /* A version block's name in the listing does not count. */
        {{"3.0", "GL_NV_path_rendering", mesa30, 3}, BY_INDEX,
         "GL_VERSION_1_4 GL_VERSION_1_5 GL_VERSION_2_0 GL_VERSION_2_1 GL_VERSION_3_0 "
         "GL_ARB_texture_non_power_of_two GL_ARB_vertex_buffer_object ",
         3},
        {{"4.6 (Compatibility Profile) Mesa 22.3.6", "GL_NV_path_rendering", NULL, 0}, BY_INDEX,
         "GL_VERSION_1_4 GL_VERSION_1_5 GL_VERSION_2_0 GL_VERSION_2_1 GL_VERSION_3_0 GL_VERSION_3_2 GL_VERSION_4_6 ", 3},
        /* An ES context offers no desktop version, and lists in the string. */
        {{"OpenGL ES 3.2", "GL_NV_path_rendering", es32, 1}, BY_STRING, "GL_NV_path_rendering ", 9},
        {{"2.0", "", NULL, 0}, BY_STRING, "GL_VERSION_1_4 GL_VERSION_1_5 GL_VERSION_2_0 ", 7},
    };
    CHECK(brokenContextCases(cases, (int)(sizeof cases / sizeof cases[0]), quorvi_probe, blocks, BLOCK_COUNT) == 0);
    printf("flags and lacking count of %d contexts\n", (int)(sizeof cases / sizeof cases[0]));
}

static void checkNoContextChangesNothing(void)
{
    static const struct PlayedContext gl21 = {"2.1", "GL_NV_path_rendering", NULL, 0};
    quorvi_pointers before, after;
    playContext(gl21);
    CHECK(quorvi_probe() == 5);
    quorvi_save_pointers(&before);
    playContext(noContext);
    CHECK(quorvi_probe() == -1);
    quorvi_save_pointers(&after);
    CHECK_OFFERED(blocks, "GL_VERSION_1_4 GL_VERSION_1_5 GL_VERSION_2_0 GL_VERSION_2_1 GL_NV_path_rendering ");
    CHECK(glIsBufferARB == before.glIsBufferARB && glIsBufferARB != lazy.glIsBufferARB);
    CHECK(glFenceSync == before.glFenceSync && glGenPathsNV == before.glGenPathsNV);
    CHECK(glIsBuffer == before.glIsBuffer && glMultiDrawArraysIndirectCount == before.glMultiDrawArraysIndirectCount);
    printf("no context after a probe: -1, flags and pointers as they were\n");
}

static void checkHandlerSetting(void)
{
    const quorvi_missing_handler first = quorvi_set_missing_handler(recordMissingCall);
    CHECK(first != NULL && first != recordMissingCall);
    CHECK(quorvi_set_missing_handler(NULL) == recordMissingCall);
    CHECK(quorvi_set_missing_handler(recordMissingCall) == first);
    printf("quorvi_set_missing_handler: gives the previous handler, the default first; NULL restores it\n");
}

static void checkMissingStubs(void)
{
    static const struct PlayedContext gl11 = {"1.1", "", NULL, 0};
    GLfloat matrix[6] = {0};
    playContext(gl11);
    CHECK(quorvi_probe() == BLOCK_COUNT);
    recordedLookupCount = 0;
    forgetMissingCalls();
    glBlendFuncSeparate(1, 2, 3, 4);
    CHECK(onlyMissingCallWas("glBlendFuncSeparate", "GL_VERSION_1_4"));
    forgetMissingCalls();
    glUniformMatrix2x3fv(1, 1, GL_FALSE, matrix);
    CHECK(onlyMissingCallWas("glUniformMatrix2x3fv", "GL_VERSION_2_1"));
    forgetMissingCalls();
    glMultiDrawArraysIndirectCount(4, matrix, 16, 5, 20);
    CHECK(onlyMissingCallWas("glMultiDrawArraysIndirectCount", "GL_VERSION_4_6"));
    CHECK_MISSING(glIsBuffer(1), "glIsBuffer", "GL_VERSION_1_5");
    CHECK_MISSING(glIsBufferARB(1), "glIsBufferARB", "GL_ARB_vertex_buffer_object");
    CHECK_MISSING(glCreateProgram(), "glCreateProgram", "GL_VERSION_2_0");
    CHECK_MISSING(glGenPathsNV(4), "glGenPathsNV", "GL_NV_path_rendering");
    CHECK_MISSING(glCheckFramebufferStatus(0x8D40), "glCheckFramebufferStatus", "GL_VERSION_3_0");
    CHECK_MISSING(glClientWaitSync(NULL, 1, 1000), "glClientWaitSync", "GL_VERSION_3_2");
    CHECK_MISSING(glGetStringi(GL_EXTENSIONS, 0), "glGetStringi", "GL_VERSION_3_0");
    CHECK_MISSING(glMapBuffer(0x8892, 0x88B8), "glMapBuffer", "GL_VERSION_1_5");
    CHECK_MISSING(glFenceSync(0x9117, 0), "glFenceSync", "GL_VERSION_3_2");
    /* Had a call gone on to the driver, its answer would not be zero. */
    CHECK(recordedLookupCount == 0 && isBufferArbCalls == 0 && fenceSyncCalls == 0);
    printf("missing stubs: the handler sees the entry point and its block, every call returns zero\n");
}

/* Under wine the pointers are __stdcall: the callee pops the arguments. A
   missing stub that did not (a __cdecl one) would leave them on the caller's
   stack at every call, so that a function called afterwards finds its locals
   lower than before. Natively there is one convention and this must hold too. */
static void checkCallersStackAfterMissingCalls(void)
{
    const uintptr_t before = stackMark();
    int i;
    for (i = 0; i < 1000; ++i) {
        glClientWaitSync(NULL, 1, 0x100000002ull);
        glMultiDrawArraysIndirectCount(4, NULL, 16, 5, 20);
    }
    CHECK_STACK_AT(before);
    printf("the caller's stack is where it was after 2000 calls of missing stubs\n");
}

static void checkOfferedBlocksStayLazy(void)
{
    playContext(everything);
    CHECK(quorvi_probe() == 0);
    CHECK(glIsBufferARB == lazy.glIsBufferARB && glFenceSync == lazy.glFenceSync);
    CHECK(onlyQueriesLookedUp());
    recordedLookupCount = 0;
    CHECK(glIsBufferARB(7) == GL_TRUE && glIsBufferARB(8) == GL_FALSE);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glIsBufferARB"));
    CHECK(glIsBufferARB == driverIsBufferARB && isBufferArbCalls == 2);
    CHECK(glFenceSync(0x9117, 0) != NULL && glFenceSync == driverFenceSync && lastLookupWas("glFenceSync"));
    printf("offered blocks: the lazy stubs stay until the first call binds them\n");
}

/* Follows checkOfferedBlocksStayLazy, which bound glIsBufferARB. */
static void checkSecondProbe(void)
{
    static const struct PlayedContext withoutBuffers = {"4.6", "", allListed + 2, 1};
    playContext(everything);
    CHECK(quorvi_probe() == 0);
    CHECK(glIsBufferARB == lazy.glIsBufferARB && glFenceSync == lazy.glFenceSync);
    CHECK(glIsBufferARB(3) == GL_TRUE && glIsBufferARB == driverIsBufferARB);
    playContext(withoutBuffers);
    CHECK(quorvi_probe() == 2);
    CHECK(glIsBufferARB != lazy.glIsBufferARB && glIsBufferARB != driverIsBufferARB);
    CHECK_MISSING(glIsBufferARB(3), "glIsBufferARB", "GL_ARB_vertex_buffer_object");
    CHECK(glFenceSync == lazy.glFenceSync);
    printf("a second probe puts a bound pointer back to its lazy stub, or to its missing stub\n");
}

static void checkPointerSetPerContext(void)
{
    static const struct PlayedContext older = {"2.1", "GL_NV_path_rendering", NULL, 0};
    quorvi_pointers forNewer, forOlder;
    playContext(everything);
    quorvi_probe();
    CHECK(glIsBufferARB(1) == GL_TRUE);
    quorvi_save_pointers(&forNewer);
    playContext(older);
    quorvi_probe();
    quorvi_save_pointers(&forOlder);

    quorvi_restore_pointers(&forNewer);
    CHECK(forNewer.probed == 1 && QUORVI_GL_VERSION_4_6 && QUORVI_GL_ARB_vertex_buffer_object);
    CHECK(glIsBufferARB == driverIsBufferARB && glFenceSync == lazy.glFenceSync);
    quorvi_restore_pointers(&forOlder);
    CHECK(QUORVI_GL_NV_path_rendering && !QUORVI_GL_VERSION_3_0 && !QUORVI_GL_ARB_vertex_buffer_object);
    CHECK_MISSING(glIsBufferARB(1), "glIsBufferARB", "GL_ARB_vertex_buffer_object");
    CHECK(glGenPathsNV == lazy.glGenPathsNV);
    quorvi_restore_pointers(&forNewer);
    recordedLookupCount = 0;
    CHECK(glIsBufferARB(5) == GL_TRUE && recordedLookupCount == 0);
    printf("save and restore: each context keeps its flags and pointers\n");
}

static int callWithDefaultHandler(int restored)
{
    static const struct PlayedContext withoutPaths = {"4.6", "", allListed, 2};
    if (restored) {
        quorvi_set_missing_handler(recordMissingCall);
        quorvi_set_missing_handler(NULL);
    }
    playContext(withoutPaths);
    quorvi_probe();
    printf("calling glGenPathsNV, which the context lacks\n");
    fflush(stdout);
    glGenPathsNV(1);
    printf("the call returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    /* Must come before any probe or call through a pointer: the later comparisons take this set as
       the starting state. */
    quorvi_save_pointers(&lazy);
    /* Any argument leads to the default handler run; one other than "restored" merely skips the
       setting and resetting of the handler. */
    if (argc > 1)
        return callWithDefaultHandler(strcmp(argv[1], "restored") == 0);
    CHECK(lazy.probed == 0 && lazy.QUORVI_GL_VERSION_1_4 == 0);
    CHECK(lazy.glIsBufferARB == glIsBufferARB && lazy.glFenceSync == glFenceSync && lazy.glGenPathsNV == glGenPathsNV);
    /* The order counts: checks further down use the handler, the missing stubs and the bound
       pointers that earlier ones leave behind. */
    checkNoContextBeforeAnyProbe();
    checkFlagsOfEachContext();
    checkNoContextChangesNothing();
    checkHandlerSetting();
    checkMissingStubs();
    checkCallersStackAfterMissingCalls();
    checkOfferedBlocksStayLazy();
    checkSecondProbe();
    checkPointerSetPerContext();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
