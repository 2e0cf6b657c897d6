/* The probe companion at work on the real driver. The build generates the
   loader and its companion for every block of the system's GL/glext.h; this
   program makes OpenGL contexts with SDL2 and no display (SDL's offscreen
   video driver, Mesa's software renderer), a compatibility one and then a
   core one, and checks on each that quorvi_probe()
   - sets every flag as the driver answers: an extension block's as
     SDL_GL_ExtensionSupported does, a GL_VERSION_M_N block's from the
     context's own version, and returns the number of flags left at 0;
   - makes a call into a block the driver lacks reach the missing handler with
     the names of the entry point and of its block, and return 0 (Mesa's
     SDL_GL_GetProcAddress gives a pointer for any name, and a call through
     the one of an absent function returns whatever a register held);
   - leaves the entry points of offered blocks to bind on their first call;
   - called again, points them back at their stubs;
   - returns -1 and changes nothing while no context is current.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL context could be created here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "probe_check.h"
#include "quorvi_probe.h"

#define SIZE 16

/* Every flag the companion declares, by block name (probe_flags.h is
   generated from quorvi_probe.h at build time). */
static const struct probeFlag flags[] = {
#define QUORVI_FLAG(name) {#name, &QUORVI_##name},
#include "probe_flags.h"
#undef QUORVI_FLAG
};

#define FLAG_COUNT ((int)(sizeof flags / sizeof flags[0]))

static const struct probeNames names = {"QUORVI_", "GL_VERSION_", "quorvi_probe()"};

/* Entry points of blocks every context here offers (GL 1.5 and 3.0), and of
   blocks llvmpipe lacks: three return types, two blocks. */
#define OFFERED_POINTS(X)                                                                          \
    X(glGenBuffers) X(glBindBuffer) X(glBufferData) X(glMapBufferRange) X(glUnmapBuffer)           \
    X(glGetBufferSubData) X(glDeleteBuffers) X(glGetStringi)
#define LACKED_POINTS(X) X(glGenPathsNV) X(glGetPathLengthNV) X(glMapTexture2DINTEL)
#define TRACKED_POINTS(X) OFFERED_POINTS(X) LACKED_POINTS(X)

/* Each pointer's value as the loader starts it, before anything runs: its
   lazy stub. */
TRACKED_POINTS(DECLARE_STUB)

/* ---- calls into lacked blocks ---- */

static int genPathsGivesZero(void)
{
    return glGenPathsNV(4) == 0;
}

static int pathLengthGivesZero(void)
{
    return glGetPathLengthNV(1, 0, 1) == 0.0f;
}

static int mapTextureGivesZero(void)
{
    GLint stride = 0;
    GLenum layout = 0;
    return glMapTexture2DINTEL(1, 0, GL_MAP_READ_BIT, &stride, &layout) == NULL;
}

static const struct lackedCall lackedCalls[] = {
    {"glGenPathsNV", "GL_NV_path_rendering", &QUORVI_GL_NV_path_rendering, genPathsGivesZero},
    {"glGetPathLengthNV", "GL_NV_path_rendering", &QUORVI_GL_NV_path_rendering, pathLengthGivesZero},
    {"glMapTexture2DINTEL", "GL_INTEL_map_texture", &QUORVI_GL_INTEL_map_texture, mapTextureGivesZero},
};

static void checkLackedCalls(void)
{
    quorvi_missing_handler before = quorvi_set_missing_handler(hearMissing);
    size_t i;
    printf("calls into blocks the context lacks:\n");
    check(before != NULL && before != hearMissing, "quorvi_set_missing_handler returned the default handler");
    for (i = 0; i < sizeof lackedCalls / sizeof lackedCalls[0]; ++i)
        checkLackedCall(&lackedCalls[i]);
    check(quorvi_set_missing_handler(NULL) == hearMissing, "setting NULL returned the handler set before");
    check(quorvi_set_missing_handler(before) == before, "and NULL had put the default back");
}

/* ---- lazy binding ---- */

static void reportPointer(const char *name, void *now, void *stub, int holds)
{
    char what[200];
    SDL_snprintf(what, sizeof what, "%s: now %p, stub %p, driver %p", name, now, stub,
                 (void *)SDL_GL_GetProcAddress(name));
    check(holds, what);
}

/* Before its first call (and after a second probe) each pointer of an
   offered block is its lazy stub: neither NULL nor the driver's function. */
static void checkOfferedAtStubs(const char *title)
{
    printf("%s:\n", title);
#define REPORT_STUB(name)                                                                          \
    reportPointer(#name, (void *)name, (void *)STUB(name),                                         \
                  (void *)name != NULL && STILL_STUB(name) && AS_FUNCTION(name) != DRIVER_FUNCTION(#name));
    OFFERED_POINTS(REPORT_STUB)
}

static void checkOfferedBound(void)
{
    printf("after their first call, each the driver's function:\n");
#define REPORT_BOUND(name)                                                                         \
    reportPointer(#name, (void *)name, (void *)STUB(name), AS_FUNCTION(name) == DRIVER_FUNCTION(#name));
    OFFERED_POINTS(REPORT_BOUND)
}

static void roundTripThroughMappedRange(void)
{
    unsigned char written[32], readBack[32];
    unsigned char *mapped;
    GLuint buffer = 0;
    GLboolean unmapped;
    int i;
    for (i = 0; i < 32; ++i)
        written[i] = (unsigned char)(0xA0 + i);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof written, NULL, GL_DYNAMIC_DRAW);
    mapped = (unsigned char *)glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_WRITE_BIT);
    if (mapped != NULL)
        memcpy(mapped, written, sizeof written);
    unmapped = glUnmapBuffer(GL_ARRAY_BUFFER);
    memset(readBack, 0, sizeof readBack);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof readBack, readBack);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    printf("calls through the stubs:\n");
    check(buffer != 0 && mapped != NULL && unmapped == GL_TRUE && memcmp(readBack, written, sizeof written) == 0,
          "bytes written through glMapBufferRange read back with glGetBufferSubData");
}

static void readFirstExtension(void)
{
    const char *first = (const char *)glGetStringi(GL_EXTENSIONS, 0);
    char what[160];
    SDL_snprintf(what, sizeof what, "glGetStringi(GL_EXTENSIONS, 0) gave %s, an extension SDL knows",
                 first != NULL ? first : "(null)");
    check(first != NULL && SDL_GL_ExtensionSupported(first), what);
}

static void checkLazyBinding(void)
{
    checkOfferedAtStubs("offered entry points before their first call, each its stub");
    roundTripThroughMappedRange();
    readFirstExtension();
    checkOfferedBound();
}

static void checkProbingAgain(int lacking)
{
    char what[120];
    int again = quorvi_probe();
    printf("quorvi_probe() again on the same context:\n");
    SDL_snprintf(what, sizeof what, "it returned %d, as the first time (%d)", again, lacking);
    check(again == lacking, what);
    checkOfferedAtStubs("the bound pointers back at their stubs");
    checkLackedCalls();
}

/* ---- no current context: -1, and nothing changed ---- */

struct state {
    int flags[FLAG_COUNT];
#define STATE_POINTER(name) void (*name)(void);
    TRACKED_POINTS(STATE_POINTER)
};

static void captureState(struct state *state)
{
    int i;
    for (i = 0; i < FLAG_COUNT; ++i)
        state->flags[i] = *flags[i].value;
#define CAPTURE_POINTER(name) state->name = (void (*)(void))name;
    TRACKED_POINTS(CAPTURE_POINTER)
}

static int sameState(const struct state *a, const struct state *b)
{
    int same = memcmp(a->flags, b->flags, sizeof a->flags) == 0;
#define SAME_POINTER(name) same = same && a->name == b->name;
    TRACKED_POINTS(SAME_POINTER)
    return same;
}

static void checkWithoutContext(const char *when)
{
    struct state before, after;
    char what[160];
    int result;
    captureState(&before);
    result = quorvi_probe();
    captureState(&after);
    printf("no current context, %s:\n", when);
    SDL_snprintf(what, sizeof what, "quorvi_probe() returned %d (-1 wanted), flags and pointers %s", result,
                 sameState(&before, &after) ? "unchanged" : "CHANGED");
    check(result == -1 && sameState(&before, &after), what);
}

/* ---- one context of each profile ---- */

struct profile {
    const char *name;
    int mask;
    int major, minor;                 /* asked for first */
    int fallbackMajor, fallbackMinor; /* if the driver refuses that */
};

static const struct profile profiles[] = {
    {"compatibility", SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 4, 5, 3, 0},
    {"core", SDL_GL_CONTEXT_PROFILE_CORE, 4, 5, 3, 2},
};

static SDL_GLContext createContext(SDL_Window *window, const struct profile *profile)
{
    SDL_GLContext context;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile->mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile->major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile->minor);
    context = SDL_GL_CreateContext(window);
    if (context != NULL)
        return context;
    printf("no %s %d.%d context (%s), asking for %d.%d\n", profile->name, profile->major, profile->minor,
           SDL_GetError(), profile->fallbackMajor, profile->fallbackMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile->fallbackMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile->fallbackMinor);
    return SDL_GL_CreateContext(window);
}

static void checkContext(void)
{
    GLint major = 0, minor = 0;
    int lacking;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    printf("OpenGL context: %s, %s (%d.%d)\n", (const char *)glGetString(GL_RENDERER),
           (const char *)glGetString(GL_VERSION), major, minor);
    lacking = quorvi_probe();
    printf("quorvi_probe() returned %d\n", lacking);
    checkFlags(&names, flags, FLAG_COUNT, lacking, major, minor);
    checkLackedCalls();
    checkLazyBinding();
    checkProbingAgain(lacking);
    checkNoError(glGetError(), "no OpenGL error");
}

/* 1 when the profile's context was made and checked. */
static int checkProfile(const struct profile *profile)
{
    SDL_Window *window = createHiddenWindow("offscreen_probe", SIZE);
    SDL_GLContext context;
    printf("\n== %s profile ==\n", profile->name);
    if (window == NULL) {
        printf("no window here: %s\n", SDL_GetError());
        return 0;
    }
    checkWithoutContext("a window but no context yet");
    context = createContext(window, profile);
    if (context == NULL) {
        printf("no %s context here: %s\n", profile->name, SDL_GetError());
        SDL_DestroyWindow(window);
        return 0;
    }
    checkContext();
    SDL_GL_MakeCurrent(window, NULL);
    checkWithoutContext("the context made not current");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return 1;
}

int main(int argc, char **argv)
{
    int checked = 0;
    size_t i;
    (void)argc;
    (void)argv;

    TRACKED_POINTS(CAPTURE_STUB) /* before anything runs */
    printf("%d blocks in the companion\n", FLAG_COUNT);
    checkWithoutContext("SDL not started");
    if (!startVideo())
        return SKIPPED;
    for (i = 0; i < sizeof profiles / sizeof profiles[0]; ++i)
        checked += checkProfile(&profiles[i]);
    SDL_Quit();
    if (checked == 0) {
        printf("skipped: no OpenGL context here: Debian needs libgl1-mesa-dri and libegl1-mesa\n");
        return SKIPPED;
    }
    printf("\n");
    return finishChecks("every flag, missing call and binding as the driver has it");
}
