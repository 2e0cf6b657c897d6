/* Drives the GL probe companion of probe_providers_glext.h, whose entry
   points have one, two or three providers, against a driver that plays a
   table of contexts: per context, the flags and the count quorvi_probe()
   gives, and per entry point whether its call reaches the driver or the
   missing handler, and which block the handler is handed. Each probe puts
   back the lazy stubs first, so every case starts from what the last left. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "context_cases.h"
#include "probe_flags.h"
#include "probe_missing_calls.h"
#include "probe_providers_driver.h"

static const struct BlockFlag blocks[] = {
    {"GL_VERSION_4_1", &QUORVI_GL_VERSION_4_1},
    {"GL_VERSION_4_3", &QUORVI_GL_VERSION_4_3},
    {"GL_ARB_get_program_binary", &QUORVI_GL_ARB_get_program_binary},
    {"GL_ARB_separate_shader_objects", &QUORVI_GL_ARB_separate_shader_objects},
    {"GL_KHR_debug", &QUORVI_GL_KHR_debug},
};
#define BLOCK_COUNT ((int)(sizeof blocks / sizeof blocks[0]))

static void callReleaseShaderCompiler(void)
{
    glReleaseShaderCompiler();
}

static void callProgramBinary(void)
{
    glProgramBinary(1, 2, NULL, 0);
}

static void callDebugMessageCallback(void)
{
    glDebugMessageCallback(NULL, NULL);
}

static void callProgramParameteri(void)
{
    glProgramParameteri(1, 2, 3);
}

struct EntryPoint {
    const char *name;
    void (*call)(void);
};

/* Their providers, in header order, are in the comments. */
static const struct EntryPoint entryPoints[] = {
    {"glReleaseShaderCompiler", callReleaseShaderCompiler}, /* GL_VERSION_4_1 */
    {"glProgramBinary", callProgramBinary},                 /* GL_VERSION_4_1, GL_ARB_get_program_binary */
    {"glDebugMessageCallback", callDebugMessageCallback},   /* GL_VERSION_4_3, GL_KHR_debug */
    {"glProgramParameteri", callProgramParameteri},         /* GL_VERSION_4_1 and both ARB extensions */
};
#define ENTRY_POINT_COUNT ((int)(sizeof entryPoints / sizeof entryPoints[0]))

struct ProvidersCase {
    struct ContextCase context;
    /* Per entry point, as entryPoints lists them: the block the missing
       handler is handed, or NULL when the call reaches the driver. */
    const char *missingIn[ENTRY_POINT_COUNT];
};

/* Whether the call of entry reached the driver alone (missingIn NULL), or
   the missing handler alone, handed missingIn; prints the difference if not. */
static int reaches(const struct EntryPoint *entry, const char *missingIn)
{
    const int driverCalls = missingIn == NULL ? 1 : 0;
    int holds;
    driverCallCount = 0;
    lastDriverCall = "(none)";
    forgetMissingCalls();
    entry->call();
    holds = missingIn != NULL ? onlyMissingCallWas(entry->name, missingIn) : noMissingCall();
    if (driverCallCount != driverCalls || (driverCalls == 1 && strcmp(lastDriverCall, entry->name) != 0)) {
        printf("  %s: the driver saw %d call(s), the last of %s, not %d\n", entry->name, driverCallCount,
               lastDriverCall, driverCalls);
        holds = 0;
    }
    return holds;
}

int main(void)
{
    static const char *const khrDebug[] = {"GL_KHR_debug"};
    static const char *const programBinary[] = {"GL_ARB_get_program_binary"};
    static const char *const separateObjects[] = {"GL_ARB_separate_shader_objects"};
    static const struct ProvidersCase cases[] = {
        {{{"4.6", "", NULL, 0}, BY_INDEX, "GL_VERSION_4_1 GL_VERSION_4_3 ", 3}, {NULL, NULL, NULL, NULL}},
        /* Every provider lacks: each stub hands the handler its first provider. */
        {{{"3.0", "", NULL, 0}, BY_INDEX, "", 5},
         {"GL_VERSION_4_1", "GL_VERSION_4_1", "GL_VERSION_4_3", "GL_VERSION_4_1"}},
        /* A version block offers what its extensions offer, listed or not. */
        {{{"4.1", "", khrDebug, 1}, BY_INDEX, "GL_VERSION_4_1 GL_KHR_debug ", 3}, {NULL, NULL, NULL, NULL}},
        {{{"4.2", "", NULL, 0}, BY_INDEX, "GL_VERSION_4_1 ", 4}, {NULL, NULL, "GL_VERSION_4_3", NULL}},
        /* One extension of several stands for the lacking version. */
        {{{"3.3", "", programBinary, 1}, BY_INDEX, "GL_ARB_get_program_binary ", 4},
         {"GL_VERSION_4_1", NULL, "GL_VERSION_4_3", NULL}},
        {{{"3.3", "", separateObjects, 1}, BY_INDEX, "GL_ARB_separate_shader_objects ", 4},
         {"GL_VERSION_4_1", "GL_VERSION_4_1", "GL_VERSION_4_3", NULL}},
        {{{"2.1", "GL_KHR_debug GL_ARB_get_program_binary GL_ARB_separate_shader_objects", NULL, 0}, BY_STRING,
          "GL_ARB_get_program_binary GL_ARB_separate_shader_objects GL_KHR_debug ", 2},
         {"GL_VERSION_4_1", NULL, NULL, NULL}},
        /* An ES context offers no desktop version, only what it lists. */
        {{{"OpenGL ES 3.2", "GL_KHR_debug", khrDebug, 1}, BY_STRING, "GL_KHR_debug ", 4},
         {"GL_VERSION_4_1", "GL_VERSION_4_1", NULL, "GL_VERSION_4_1"}},
    };
    const int count = (int)(sizeof cases / sizeof cases[0]);
    int i;
    int e;
    quorvi_set_missing_handler(recordMissingCall);
    for (i = 0; i < count; ++i) {
        CHECK(brokenContextCases(&cases[i].context, 1, quorvi_probe, blocks, BLOCK_COUNT) == 0);
        for (e = 0; e < ENTRY_POINT_COUNT; ++e)
            CHECK(reaches(&entryPoints[e], cases[i].missingIn[e]));
    }
    printf("flags, lacking count and each entry point's call of %d contexts\n", count);
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
