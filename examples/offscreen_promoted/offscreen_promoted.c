/* Functions promoted to the core, called through the extensions that offer
   them on a context older than their version. Debian's GL/glext.h leaves
   GL_KHR_debug, GL_ARB_direct_state_access and GL_ARB_buffer_storage empty
   (their functions stand only under GL_VERSION_4_3, 4_5 and 4_4), so the
   loader knows them from the registry; the build makes it with the core
   profile of GL 3.3 (offscreen_promoted) or 4.6 (offscreen_promoted_gl46,
   which defines WANTS_GL_4_6) and the three extensions, and its probe
   companion. On a GL 3.3 core context (SDL's offscreen driver, Mesa's
   llvmpipe held to 3.3) the program checks that
   - each flag is what the driver says;
   - a debug message inserted with glDebugMessageInsert reaches the callback
     installed with glDebugMessageCallback;
   - bytes stored with glCreateBuffers and glNamedBufferStorage read back
     with glGetNamedBufferSubData, and glBufferStorage gives an immutable
     store;
   - each of those calls is bound to the driver's own function, and none
     reaches the missing handler: a lacking version block does not hide an
     extension that offers the same function;
   - with GL 4.6 wanted, glSpecializeShader, which no wanted extension
     offers, reaches the missing handler once, named with GL_VERSION_4_6.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   GL 3.3 core context with the three extensions could be made here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "probe_check.h"
#include "quorvi_probe.h"

#define SIZE 16

/* Every block wanted, so every flag the companion declares. */
#define FLAG(block) {#block, &QUORVI_##block},
static const struct probeFlag flags[] = {
    FLAG(GL_VERSION_1_2) FLAG(GL_VERSION_1_3) FLAG(GL_VERSION_1_4) FLAG(GL_VERSION_1_5) FLAG(GL_VERSION_2_0)
    FLAG(GL_VERSION_2_1) FLAG(GL_VERSION_3_0) FLAG(GL_VERSION_3_1) FLAG(GL_VERSION_3_2) FLAG(GL_VERSION_3_3)
#ifdef WANTS_GL_4_6
    FLAG(GL_VERSION_4_0) FLAG(GL_VERSION_4_1) FLAG(GL_VERSION_4_2) FLAG(GL_VERSION_4_3) FLAG(GL_VERSION_4_4)
    FLAG(GL_VERSION_4_5) FLAG(GL_VERSION_4_6)
#endif
    FLAG(GL_KHR_debug) FLAG(GL_ARB_direct_state_access) FLAG(GL_ARB_buffer_storage)
};

#define FLAG_COUNT ((int)(sizeof flags / sizeof flags[0]))

static const struct probeNames names = {"QUORVI_", "GL_VERSION_", "quorvi_probe()"};

static const char *const neededExtensions[] = {"GL_KHR_debug", "GL_ARB_direct_state_access",
                                               "GL_ARB_buffer_storage"};

#define PROMOTED_POINTS(X)                                                                         \
    X(glDebugMessageControl) X(glDebugMessageCallback) X(glDebugMessageInsert) X(glCreateBuffers)  \
    X(glNamedBufferStorage) X(glGetNamedBufferSubData) X(glBufferStorage)

PROMOTED_POINTS(DECLARE_STUB)

/* ---- the missing handler, which no call here should reach ---- */

static int missingCalls;

static void countMissing(const char *function, const char *block)
{
    missingCalls++;
    printf("  the missing handler heard (\"%s\", \"%s\")\n", function, block);
}

/* ---- GL_KHR_debug ---- */

struct heardMessage {
    int count;
    GLuint id;
    char text[32];
};

static void APIENTRY hearMessage(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                 const GLchar *message, const void *userParam)
{
    struct heardMessage *heard = (struct heardMessage *)userParam;
    (void)severity;
    (void)length;
    if (source != GL_DEBUG_SOURCE_APPLICATION || type != GL_DEBUG_TYPE_MARKER)
        return; /* the driver's own remarks */
    heard->count++;
    heard->id = id;
    SDL_strlcpy(heard->text, message, sizeof heard->text);
}

static void checkDebugOutput(void)
{
    struct heardMessage heard = {0, 0, ""};
    char what[160];
    printf("GL_KHR_debug:\n");
    glEnable(GL_DEBUG_OUTPUT);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, NULL, GL_TRUE);
    glDebugMessageCallback(hearMessage, &heard);
    glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 4242, GL_DEBUG_SEVERITY_NOTIFICATION, -1,
                         "promoted");
    glDebugMessageCallback(NULL, NULL);
    glDisable(GL_DEBUG_OUTPUT);
    SDL_snprintf(what, sizeof what, "the callback heard %d message(s), last id %u, \"%s\" (1, 4242, \"promoted\" sent)",
                 heard.count, heard.id, heard.text);
    check(heard.count == 1 && heard.id == 4242 && strcmp(heard.text, "promoted") == 0, what);
}

/* ---- GL_ARB_direct_state_access and GL_ARB_buffer_storage ---- */

static void checkNamedBuffer(void)
{
    unsigned char written[48], readBack[48];
    GLuint buffer = 0;
    int i;
    printf("GL_ARB_direct_state_access:\n");
    for (i = 0; i < 48; ++i)
        written[i] = (unsigned char)(0x30 + 5 * i);
    memset(readBack, 0, sizeof readBack);
    glCreateBuffers(1, &buffer);
    glNamedBufferStorage(buffer, sizeof written, written, GL_DYNAMIC_STORAGE_BIT);
    glGetNamedBufferSubData(buffer, 0, sizeof readBack, readBack);
    glDeleteBuffers(1, &buffer);
    check(buffer != 0 && memcmp(readBack, written, sizeof written) == 0,
          "bytes stored with glCreateBuffers and glNamedBufferStorage read back with glGetNamedBufferSubData");
}

static void checkImmutableStore(void)
{
    GLuint buffer = 0;
    GLint immutable = GL_FALSE;
    printf("GL_ARB_buffer_storage:\n");
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferStorage(GL_ARRAY_BUFFER, 64, NULL, GL_MAP_READ_BIT);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_IMMUTABLE_STORAGE, &immutable);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    check(immutable == GL_TRUE, "glBufferStorage gave an immutable store (GL_BUFFER_IMMUTABLE_STORAGE)");
}

/* ---- GL 4.6, which the context lacks ---- */

#ifdef WANTS_GL_4_6
static int specializeShaderReturns(void)
{
    glSpecializeShader(0, "main", 0, NULL, NULL);
    return 1; /* returns nothing: the handler's call is the check */
}

static void checkLackedVersion(void)
{
    static const struct lackedCall specialize = {"glSpecializeShader", "GL_VERSION_4_6", &QUORVI_GL_VERSION_4_6,
                                                 specializeShaderReturns};
    printf("a call into GL_VERSION_4_6:\n");
    quorvi_set_missing_handler(hearMissing);
    check(checkLackedCall(&specialize), "the context lacks GL_VERSION_4_6, so the call was checked");
    quorvi_set_missing_handler(countMissing);
}
#endif

/* ---- the context ---- */

static SDL_GLContext createCoreContext(SDL_Window *window)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    return SDL_GL_CreateContext(window);
}

/* 1 when the context is GL 3.3 and has the three extensions; the reason
   printed otherwise. */
static int contextFits(int major, int minor)
{
    size_t i;
    if (major != 3 || minor != 3) {
        printf("skipped: the context is GL %d.%d, not 3.3 (MESA_GL_VERSION_OVERRIDE=3.3 holds Mesa to it)\n",
               major, minor);
        return 0;
    }
    for (i = 0; i < sizeof neededExtensions / sizeof neededExtensions[0]; ++i) {
        if (!SDL_GL_ExtensionSupported(neededExtensions[i])) {
            printf("skipped: the context lacks %s\n", neededExtensions[i]);
            return 0;
        }
    }
    return 1;
}

static void checkContext(void)
{
    int lacking = quorvi_probe();
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    printf("%d blocks in the companion; quorvi_probe() returned %d\n", FLAG_COUNT, lacking);
    checkFlags(&names, flags, FLAG_COUNT, lacking, major, minor);
    quorvi_set_missing_handler(countMissing);
    checkDebugOutput();
    checkNamedBuffer();
    checkImmutableStore();
    printf("the promoted functions, each bound to the driver's own:\n");
    PROMOTED_POINTS(REPORT_BINDING)
    check(missingCalls == 0, "none of those calls reached the missing handler");
#ifdef WANTS_GL_4_6
    checkLackedVersion();
#endif
    checkNoError(glGetError(), "no OpenGL error");
}

int main(int argc, char **argv)
{
    SDL_Window *window;
    SDL_GLContext context;
    GLint major = 0, minor = 0;
    int fits;
    (void)argc;
    (void)argv;

    PROMOTED_POINTS(CAPTURE_STUB) /* before anything runs */
    if (!startVideo())
        return SKIPPED;
    window = createHiddenWindow("offscreen_promoted", SIZE);
    context = window != NULL ? createCoreContext(window) : NULL;
    if (context == NULL) {
        printf("skipped: no GL 3.3 core context here (%s): Debian needs libgl1-mesa-dri and libegl1-mesa\n",
               SDL_GetError());
        SDL_Quit();
        return SKIPPED;
    }
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    printf("OpenGL context: %s, %s\n", (const char *)glGetString(GL_RENDERER), (const char *)glGetString(GL_VERSION));
    fits = contextFits(major, minor);
    if (fits)
        checkContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (!fits)
        return SKIPPED;
    return finishChecks("the promoted functions worked through their extensions on a GL 3.3 core context");
}
