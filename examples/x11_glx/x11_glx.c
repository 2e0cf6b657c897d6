/* The GLX loader and its probe companion on the real driver. The build
   generates both with quorvi_add_glx_loader from the system's GL/glxext.h,
   for GLX_MESA_query_renderer, GLX_ARB_create_context and
   GLX_NV_delay_before_swap; this program links no libGL, makes a context
   with SDL's x11 video driver (run under Xvfb, Mesa's software renderer) and
   checks that
   - quorvi_glx_probe() sets each flag as glXQueryExtensionsString lists it
     for the current display's screen, and gives -1 with no current context;
   - glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VERSION_MESA) answers;
   - glXCreateContextAttribsARB makes an OpenGL 3.3 core context, which is
     made current on a pbuffer and says so;
   - glXDelayBeforeSwapNV, which Mesa does not offer, reaches the missing
     handler once, with its block's name, and gives False.
   (glXSwapIntervalEXT is left alone: under Xvfb llvmpipe's crashes.)

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   context, or none on GLX, could be made here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "quorvi_glx_probe.h"

#define SIZE 16

/* Signatures for functions fetched by name with LOOKUP, outside the generated loader. The cast in
   LOOKUP turns off type checking, so each typedef has to match the real GLX or GL function. */
typedef Display *(*get_current_display_proc)(void);
typedef GLXContext (*get_current_context_proc)(void);
typedef GLXDrawable (*get_current_drawable_proc)(void);
typedef const char *(*query_extensions_string_proc)(Display *dpy, int screen);
typedef GLXFBConfig *(*choose_fb_config_proc)(Display *dpy, int screen, const int *attributes, int *count);
typedef GLXPbuffer (*create_pbuffer_proc)(Display *dpy, GLXFBConfig config, const int *attributes);
typedef void (*destroy_pbuffer_proc)(Display *dpy, GLXPbuffer pbuffer);
typedef Bool (*make_context_current_proc)(Display *dpy, GLXDrawable draw, GLXDrawable read, GLXContext context);
typedef void (*destroy_context_proc)(Display *dpy, GLXContext context);
typedef void (*get_integerv_proc)(GLenum name, GLint *value);

#define LOOKUP(type, name) ((type)SDL_GL_GetProcAddress(name))

/* Finds name as a whole word in a space-separated list; a NULL list gives 0. In
   "GLX_ARB_create_context_profile GLX_ARB_create_context", a search for the shorter name first
   matches at 0, but '_' follows it, so the search moves on 22 characters and accepts the second
   word, which has a space before it and the end of the string after it. */
static int listed(const char *list, const char *name)
{
    const size_t length = strlen(name);
    const char *at = list;
    while (list != NULL && (at = strstr(at, name)) != NULL) {
        /* Testing for the start of the list first keeps at[-1] from reading before the string. */
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return 1;
        at += length;
    }
    return 0;
}

/* Both are set in main once a GLX display is found, and the check functions below rely on them. */
static Display *display;
static const char *extensions;

/* The flag arrives by value, so call this after quorvi_glx_probe has set it. The comparison is
   exact: an offered block needs a flag of 1, not just a nonzero one. */
static void checkFlag(const char *block, int flag)
{
    char what[160];
    const int offered = listed(extensions, block);
    snprintf(what, sizeof what, "%s's flag is %d, as glXQueryExtensionsString says", block, offered);
    check(flag == offered, what);
}

static void checkRenderer(void)
{
    /* The query fills three numbers: major, minor and patch. Starting from zeros, a call that
       returns True but writes nothing still fails the check on version[0]. */
    unsigned int version[3] = {0, 0, 0};
    check(QUORVI_GLX_GLX_MESA_query_renderer, "Mesa offers GLX_MESA_query_renderer");
    if (!QUORVI_GLX_GLX_MESA_query_renderer)
        return;
    check(glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VERSION_MESA, version) == True && version[0] > 0,
          "glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VERSION_MESA) answers");
    printf("renderer version %u.%u.%u\n", version[0], version[1], version[2]);
}

/* A 3.3 core context of the display's first pbuffer configuration, current
   on a pbuffer while its version and profile are read; SDL's is current
   again after. */
static void checkCreateContext(void)
{
    /* GLX attribute lists are pairs of name and value, ended by None. */
    const int configAttributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    const int contextAttributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
                                     GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
    const int pbufferAttributes[] = {GLX_PBUFFER_WIDTH, SIZE, GLX_PBUFFER_HEIGHT, SIZE, None};
    choose_fb_config_proc choose_fb_config = LOOKUP(choose_fb_config_proc, "glXChooseFBConfig");
    create_pbuffer_proc create_pbuffer = LOOKUP(create_pbuffer_proc, "glXCreatePbuffer");
    destroy_pbuffer_proc destroy_pbuffer = LOOKUP(destroy_pbuffer_proc, "glXDestroyPbuffer");
    make_context_current_proc make_current = LOOKUP(make_context_current_proc, "glXMakeContextCurrent");
    destroy_context_proc destroy_context = LOOKUP(destroy_context_proc, "glXDestroyContext");
    get_current_context_proc get_current_context = LOOKUP(get_current_context_proc, "glXGetCurrentContext");
    get_current_drawable_proc get_current_drawable = LOOKUP(get_current_drawable_proc, "glXGetCurrentDrawable");
    get_current_drawable_proc get_current_read = LOOKUP(get_current_drawable_proc, "glXGetCurrentReadDrawable");
    get_integerv_proc get_integerv = LOOKUP(get_integerv_proc, "glGetIntegerv");
    GLXContext sdlContext, created;
    GLXDrawable sdlDraw, sdlRead;
    GLXFBConfig *configs;
    GLXPbuffer pbuffer;
    /* The zeros make the version check fail if the queries write nothing. */
    GLint major = 0, minor = 0, profile = 0;
    int count = 0;
    check(QUORVI_GLX_GLX_ARB_create_context, "Mesa offers GLX_ARB_create_context");
    if (!QUORVI_GLX_GLX_ARB_create_context || !choose_fb_config || !create_pbuffer || !destroy_pbuffer ||
        !make_current || !destroy_context || !get_current_context || !get_current_drawable || !get_current_read ||
        !get_integerv)
        return;
    configs = choose_fb_config(display, DefaultScreen(display), configAttributes, &count);
    check(configs != NULL && count > 0, "the display has a pbuffer configuration");
    if (configs == NULL || count == 0)
        return;
    /* Shares no objects with another context (NULL) and asks for direct rendering (True). The
       pbuffer below uses the same configs[0], so that context and drawable are compatible. */
    created = glXCreateContextAttribsARB(display, configs[0], NULL, True, contextAttributes);
    check(created != NULL, "glXCreateContextAttribsARB makes a 3.3 core context");
    if (created != NULL) {
        /* SDL's context and both its drawables are noted before make_current replaces them, as
           they cannot be asked for afterwards. */
        sdlContext = get_current_context();
        sdlDraw = get_current_drawable();
        sdlRead = get_current_read();
        pbuffer = create_pbuffer(display, configs[0], pbufferAttributes);
        if (make_current(display, pbuffer, pbuffer, created)) {
            get_integerv(0x821B /* GL_MAJOR_VERSION */, &major);
            get_integerv(0x821C /* GL_MINOR_VERSION */, &minor);
            get_integerv(0x9126 /* GL_CONTEXT_PROFILE_MASK */, &profile);
            printf("created context: %d.%d, profile mask %d\n", major, minor, profile);
            /* A driver may answer a 3.3 request with a later version, so 4.5 with the core bit set
               passes, while 3.2, or 4.5 without that bit, fails. */
            check((major > 3 || (major == 3 && minor >= 3)) && (profile & 0x1 /* core */),
                  "it is an OpenGL 3.3 (or later) core context");
            /* SDL's context returns before the cleanup below, so neither the created context nor
               its pbuffer is current when destroyed, and the later checks in main run on SDL's
               context again. */
            make_current(display, sdlDraw, sdlRead, sdlContext);
        } else {
            /* Nothing needs restoring on this path: a failed glXMakeContextCurrent leaves the
               previous context current. */
            check(0, "the created context is made current on a pbuffer");
        }
        destroy_pbuffer(display, pbuffer);
        destroy_context(display, created);
    }
}

/* Written by hear and read by checkLacked. The count is not reset between calls, so checkLacked,
   which wants exactly 1, can pass only once in a run. */
static int heardCalls;
static char heardFunction[64];
static char heardBlock[64];

static void hear(const char *function, const char *block)
{
    ++heardCalls;
    snprintf(heardFunction, sizeof heardFunction, "%s", function);
    snprintf(heardBlock, sizeof heardBlock, "%s", block);
}

static void checkLacked(void)
{
    quorvi_glx_missing_handler before;
    Bool result;
    /* An offered block means the call would go to the driver and not to the missing handler, so
       there is nothing to check. */
    if (QUORVI_GLX_GLX_NV_delay_before_swap) {
        printf("GLX_NV_delay_before_swap is offered here: its missing stub is not called\n");
        return;
    }
    /* hear is installed for this one call, and the handler that was there before is put back after
       the check. */
    before = quorvi_glx_set_missing_handler(hear);
    result = glXDelayBeforeSwapNV(display, 0, 0.001f);
    check(heardCalls == 1 && strcmp(heardFunction, "glXDelayBeforeSwapNV") == 0 &&
              strcmp(heardBlock, "GLX_NV_delay_before_swap") == 0 && result == False,
          "glXDelayBeforeSwapNV reaches the missing handler once, with its block, and gives False");
    quorvi_glx_set_missing_handler(before);
}

/* Creates the context, confirms that it is a GLX one, probes, and only then runs the checks that
   read the flags. The check without a current context comes last, because the others need one. */
int main(int argc, char **argv)
{
    /* With es and major at 0, createContextWindow sets no attributes and demands no version, so
       SDL's default desktop context will do. */
    const struct contextWanted wanted = {"x11_glx", SIZE, 0, 0, 0};
    SDL_GLContext context;
    SDL_Window *window;
    get_current_display_proc get_current_display;
    query_extensions_string_proc query_extensions_string;
    int lacking;
    (void)argc;
    (void)argv;
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    get_current_display = LOOKUP(get_current_display_proc, "glXGetCurrentDisplay");
    query_extensions_string = LOOKUP(query_extensions_string_proc, "glXQueryExtensionsString");
    /* glXGetCurrentDisplay gives NULL when the current context was not made through GLX, as with
       SDL's offscreen driver, which uses EGL. createContextWindow prefers that driver, so the
       environment has to choose x11 for the checks to run; otherwise the program ends as a skip. */
    display = get_current_display != NULL ? get_current_display() : NULL;
    if (display == NULL || query_extensions_string == NULL) {
        printf("SKIPPED: the context is not a GLX one\n");
        closeContextWindow(window, context);
        return SKIPPED;
    }
    extensions = query_extensions_string(display, DefaultScreen(display));

    lacking = quorvi_glx_probe();
    check(lacking >= 0, "quorvi_glx_probe() reads the current display");
    checkFlag("GLX_MESA_query_renderer", QUORVI_GLX_GLX_MESA_query_renderer);
    checkFlag("GLX_ARB_create_context", QUORVI_GLX_GLX_ARB_create_context);
    checkFlag("GLX_NV_delay_before_swap", QUORVI_GLX_GLX_NV_delay_before_swap);
    /* Each ! gives 1 for a flag at 0. With the first two blocks offered and the third not, the sum
       is 0 + 0 + 1 = 1. A probe result of -1 matches no possible sum, so it fails here too. */
    check(lacking == !QUORVI_GLX_GLX_MESA_query_renderer + !QUORVI_GLX_GLX_ARB_create_context +
                         !QUORVI_GLX_GLX_NV_delay_before_swap,
          "quorvi_glx_probe() gives the number of wanted blocks lacking");
    checkRenderer();
    checkCreateContext();
    checkLacked();

    /* Takes the context away from this thread without deleting it, so the same one can be made
       current again for closeContextWindow. */
    SDL_GL_MakeCurrent(window, NULL);
    check(quorvi_glx_probe() == -1, "quorvi_glx_probe() gives -1 with no current context");
    SDL_GL_MakeCurrent(window, context);
    closeContextWindow(window, context);
    return finishChecks("the GLX loader and companion work on the real driver");
}
