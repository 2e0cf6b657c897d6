/* The GL ES probe companion at work on the real driver. The build generates
   the loader and its companion for every block of the system's GLES3/gl32.h
   and GLES2/gl2ext.h; this program links no libGLESv2, makes an OpenGL ES
   context with SDL2 and no display (SDL's offscreen video driver, Mesa's
   software renderer), and then a desktop one, and checks on each that
   quorvi_es_probe()
   - sets every flag as the driver answers: an extension block's as
     SDL_GL_ExtensionSupported does, a GL_ES_VERSION_M_N block's from the
     context's "OpenGL ES M.N" version string (none on the desktop context),
     and returns the number of flags left at 0;
   - makes a call into a block the driver lacks reach the missing handler with
     the names of the entry point and of its block, and return 0 (Mesa's
     SDL_GL_GetProcAddress gives a pointer for any name);
   - leaves the entry points of offered blocks to bind on their first call;
   - returns -1 and changes nothing while no context is current.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL ES context could be created here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "probe_check.h"
#include "quorvi_es_probe.h"

#define SIZE 16

/* Every flag the companion declares, by block name (probe_flags.h is
   generated from quorvi_es_probe.h at build time). */
static const struct probeFlag flags[] = {
#define QUORVI_ES_FLAG(name) {#name, &QUORVI_ES_##name},
#include "probe_flags.h"
#undef QUORVI_ES_FLAG
};

#define FLAG_COUNT ((int)(sizeof flags / sizeof flags[0]))

static const struct probeNames names = {"QUORVI_ES_", "GL_ES_VERSION_", "quorvi_es_probe()"};

/* The version of the current context as its string gives it, read without
   the loader: 0 0 for a desktop context. */
static void readEsVersion(int *major, int *minor)
{
    typedef const GLubyte *(GL_APIENTRY * get_string_proc)(GLenum name);
    get_string_proc get_string = (get_string_proc)SDL_GL_GetProcAddress("glGetString");
    const char *version = get_string != NULL ? (const char *)get_string(GL_VERSION) : NULL;
    *major = *minor = 0;
    if (version == NULL || sscanf(version, "OpenGL ES %d.%d", major, minor) != 2)
        *major = *minor = 0;
    printf("context: %s\n", version != NULL ? version : "(no version)");
}

/* ---- calls into lacked blocks ---- */

static int genPathsGivesZero(void)
{
    return glGenPathsNV(4) == 0;
}

static int testFenceGivesZero(void)
{
    return glTestFenceNV(1) == GL_FALSE;
}

static int startTilingGivesZero(void)
{
    glStartTilingQCOM(0, 0, SIZE, SIZE, 0);
    return 1;
}

/* Blocks llvmpipe lacks: three return types. */
static const struct lackedCall lackedCalls[] = {
    {"glGenPathsNV", "GL_NV_path_rendering", &QUORVI_ES_GL_NV_path_rendering, genPathsGivesZero},
    {"glTestFenceNV", "GL_NV_fence", &QUORVI_ES_GL_NV_fence, testFenceGivesZero},
    {"glStartTilingQCOM", "GL_QCOM_tiled_rendering", &QUORVI_ES_GL_QCOM_tiled_rendering, startTilingGivesZero},
};

static void checkLackedCalls(void)
{
    quorvi_es_missing_handler before = quorvi_es_set_missing_handler(hearMissing);
    size_t i;
    int checked = 0;
    printf("calls into blocks the context lacks:\n");
    for (i = 0; i < sizeof lackedCalls / sizeof lackedCalls[0]; ++i)
        checked += checkLackedCall(&lackedCalls[i]);
    check(checked > 0, "at least one lacked block was there to call into");
    quorvi_es_set_missing_handler(before);
}

/* ---- lazy binding of an offered block ---- */

static void checkLazyBinding(void)
{
    static const GLubyte written[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    PFNGLGENBUFFERSPROC genBuffersStub = glGenBuffers;
    PFNGLMAPBUFFERRANGEPROC mapBufferRangeStub = glMapBufferRange;
    GLuint buffer = 0;
    const GLubyte *mapped;
    int same;
    printf("an offered block's entry points (GL ES 3.0):\n");
    check((void *)glGenBuffers != SDL_GL_GetProcAddress("glGenBuffers") &&
              (void *)glMapBufferRange != SDL_GL_GetProcAddress("glMapBufferRange"),
          "before their first call, the lazy stubs");
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof written, written, GL_STATIC_DRAW);
    mapped = (const GLubyte *)glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof written, GL_MAP_READ_BIT);
    same = mapped != NULL && memcmp(mapped, written, sizeof written) == 0;
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glDeleteBuffers(1, &buffer);
    check(buffer != 0 && same, "bytes given to glBufferData read back through glMapBufferRange");
    check(glGenBuffers != genBuffersStub && (void *)glGenBuffers == SDL_GL_GetProcAddress("glGenBuffers") &&
              glMapBufferRange != mapBufferRangeStub &&
              (void *)glMapBufferRange == SDL_GL_GetProcAddress("glMapBufferRange"),
          "after it, the driver's functions");
    check(glGetError() == GL_NO_ERROR, "no GL error");
}

/* ---- no current context: -1, and nothing changed ---- */

static void checkWithoutContext(const char *when)
{
    quorvi_es_pointers before, after;
    char what[160];
    int result;
    /* Zeroed first, so that the padding between the members compares equal. */
    memset(&before, 0, sizeof before);
    memset(&after, 0, sizeof after);
    quorvi_es_save_pointers(&before);
    result = quorvi_es_probe();
    quorvi_es_save_pointers(&after);
    printf("no current context, %s:\n", when);
    SDL_snprintf(what, sizeof what, "quorvi_es_probe() returned %d (-1 wanted), flags and pointers %s", result,
                 memcmp(&before, &after, sizeof before) == 0 ? "unchanged" : "CHANGED");
    check(result == -1 && memcmp(&before, &after, sizeof before) == 0, what);
}

/* ---- a GL ES context, then a desktop one ---- */

struct profile {
    const char *name;
    int mask;
    int major, minor;
};

static const struct profile profiles[] = {
    {"OpenGL ES", SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
    {"desktop compatibility", SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 3, 0},
};

/* 1 when the profile's context was made and checked. */
static int checkProfile(const struct profile *profile)
{
    SDL_Window *window;
    SDL_GLContext context;
    int major, minor, lacking;
    printf("\n== %s %d.%d ==\n", profile->name, profile->major, profile->minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile->mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile->major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile->minor);
    window = createHiddenWindow("offscreen_es_probe", SIZE);
    if (window == NULL) {
        printf("no window here: %s\n", SDL_GetError());
        return 0;
    }
    context = SDL_GL_CreateContext(window);
    if (context == NULL) {
        printf("no context here: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 0;
    }
    readEsVersion(&major, &minor);
    lacking = quorvi_es_probe();
    checkFlags(&names, flags, FLAG_COUNT, lacking, major, minor);
    checkLackedCalls();
    if (QUORVI_ES_GL_ES_VERSION_3_0)
        checkLazyBinding();
    SDL_GL_MakeCurrent(window, NULL);
    checkWithoutContext("the context made not current");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return 1;
}

int main(int argc, char **argv)
{
    int esChecked;
    (void)argc;
    (void)argv;

    printf("%d blocks in the companion\n", FLAG_COUNT);
    checkWithoutContext("SDL not started");
    if (!startVideo())
        return SKIPPED;
    esChecked = checkProfile(&profiles[0]);
    if (esChecked)
        checkProfile(&profiles[1]);
    SDL_Quit();
    if (!esChecked) {
        printf("skipped: no OpenGL ES context here: Debian needs libgl1-mesa-dri and libegl1-mesa\n");
        return SKIPPED;
    }
    printf("\n");
    return finishChecks("every flag, missing call and binding as the driver has it");
}
