/* The EGL loader and its probe companion on the real driver. The build
   generates both with quorvi_add_egl_loader from the system's
   EGL/eglext.h, for EGL_KHR_fence_sync, EGL_KHR_image_base (whose functions
   eglext.h declares under EGL_KHR_image, which Mesa does not list: quorvi
   gives them to it), EGL_EXT_platform_base and EGL_ANDROID_native_fence_sync;
   this program links neither libEGL nor
   libGL, makes a context on SDL's offscreen video driver (EGL underneath,
   Mesa's software renderer) and checks that
   - quorvi_egl_probe() sets each flag as the display's EGL_EXTENSIONS and the
     client extensions (EGL_NO_DISPLAY's) list it, and gives -1 with no
     current context;
   - a fence made after a glClear with eglCreateSyncKHR is signalled
     (eglClientWaitSyncKHR gives EGL_CONDITION_SATISFIED_KHR);
   - a GL texture becomes an EGLImage with eglCreateImageKHR, destroyed with
     eglDestroyImageKHR;
   - eglDupNativeFenceFDANDROID, which llvmpipe does not offer, reaches the
     missing handler once, with its block's name, and gives 0.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   context, or none on EGL, could be made here. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "quorvi_egl_probe.h"

#ifdef WITH_SDL3
#include <SDL3/SDL_opengl.h>
#else
#include "SDL_opengl.h"
#endif

#define SIZE 16

typedef EGLDisplay (EGLAPIENTRY *get_current_display_proc)(void);
typedef EGLContext (EGLAPIENTRY *get_current_context_proc)(void);
typedef const char *(EGLAPIENTRY *query_string_proc)(EGLDisplay dpy, EGLint name);
typedef void (APIENTRY *clear_proc)(GLbitfield mask);
typedef void (APIENTRY *gen_textures_proc)(GLsizei n, GLuint *textures);
typedef void (APIENTRY *bind_texture_proc)(GLenum target, GLuint texture);
typedef void (APIENTRY *tex_image_2d_proc)(GLenum target, GLint level, GLint internalformat, GLsizei width,
                                           GLsizei height, GLint border, GLenum format, GLenum type,
                                           const void *pixels);
typedef void (APIENTRY *delete_textures_proc)(GLsizei n, const GLuint *textures);

/* Whether the blank-separated list holds name as a whole word. */
static int listed(const char *list, const char *name)
{
    const size_t length = strlen(name);
    const char *at = list;
    while (list != NULL && (at = strstr(at, name)) != NULL) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return 1;
        at += length;
    }
    return 0;
}

static EGLDisplay display;
static const char *displayList;
static const char *clientList;

static void checkFlag(const char *block, int flag)
{
    char what[160];
    const int offered = listed(displayList, block) || listed(clientList, block);
    snprintf(what, sizeof what, "%s's flag is %d, as the display's and the client's lists say", block, offered);
    check(flag == offered, what);
}

static void checkFence(void)
{
    clear_proc clear = (clear_proc)SDL_GL_GetProcAddress("glClear");
    EGLSyncKHR sync;
    check(QUORVI_EGL_EGL_KHR_fence_sync, "llvmpipe offers EGL_KHR_fence_sync");
    if (!QUORVI_EGL_EGL_KHR_fence_sync || clear == NULL)
        return;
    clear(GL_COLOR_BUFFER_BIT);
    sync = eglCreateSyncKHR(display, EGL_SYNC_FENCE_KHR, NULL);
    check(sync != EGL_NO_SYNC_KHR, "eglCreateSyncKHR makes a fence after a glClear");
    if (sync == EGL_NO_SYNC_KHR)
        return;
    check(eglClientWaitSyncKHR(display, sync, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR) ==
              EGL_CONDITION_SATISFIED_KHR,
          "eglClientWaitSyncKHR gives EGL_CONDITION_SATISFIED_KHR");
    check(eglDestroySyncKHR(display, sync) == EGL_TRUE, "eglDestroySyncKHR destroys it");
}

static void checkImage(void)
{
    gen_textures_proc gen_textures = (gen_textures_proc)SDL_GL_GetProcAddress("glGenTextures");
    bind_texture_proc bind_texture = (bind_texture_proc)SDL_GL_GetProcAddress("glBindTexture");
    tex_image_2d_proc tex_image_2d = (tex_image_2d_proc)SDL_GL_GetProcAddress("glTexImage2D");
    delete_textures_proc delete_textures = (delete_textures_proc)SDL_GL_GetProcAddress("glDeleteTextures");
    get_current_context_proc get_current_context =
        (get_current_context_proc)SDL_GL_GetProcAddress("eglGetCurrentContext");
    const EGLint attributes[] = {EGL_GL_TEXTURE_LEVEL_KHR, 0, EGL_NONE};
    unsigned char pixels[SIZE * SIZE * 4];
    GLuint texture = 0;
    EGLImageKHR image;
    check(QUORVI_EGL_EGL_KHR_image_base, "llvmpipe offers EGL_KHR_image_base");
    check(listed(displayList, "EGL_KHR_gl_texture_2D_image"), "llvmpipe offers EGL_KHR_gl_texture_2D_image");
    if (!QUORVI_EGL_EGL_KHR_image_base || !gen_textures || !bind_texture || !tex_image_2d || !delete_textures ||
        !get_current_context)
        return;
    memset(pixels, 0x80, sizeof pixels);
    gen_textures(1, &texture);
    bind_texture(GL_TEXTURE_2D, texture);
    tex_image_2d(GL_TEXTURE_2D, 0, GL_RGBA, SIZE, SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    image = eglCreateImageKHR(display, get_current_context(), EGL_GL_TEXTURE_2D_KHR,
                              (EGLClientBuffer)(uintptr_t)texture, attributes);
    check(image != EGL_NO_IMAGE_KHR, "eglCreateImageKHR makes an EGLImage of a GL texture");
    if (image != EGL_NO_IMAGE_KHR)
        check(eglDestroyImageKHR(display, image) == EGL_TRUE, "eglDestroyImageKHR destroys it");
    delete_textures(1, &texture);
}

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
    quorvi_egl_missing_handler before;
    EGLint result;
    if (QUORVI_EGL_EGL_ANDROID_native_fence_sync) {
        printf("EGL_ANDROID_native_fence_sync is offered here: its missing stub is not called\n");
        return;
    }
    before = quorvi_egl_set_missing_handler(hear);
    result = eglDupNativeFenceFDANDROID(display, EGL_NO_SYNC_KHR);
    check(heardCalls == 1 && strcmp(heardFunction, "eglDupNativeFenceFDANDROID") == 0 &&
              strcmp(heardBlock, "EGL_ANDROID_native_fence_sync") == 0 && result == 0,
          "eglDupNativeFenceFDANDROID reaches the missing handler once, with its block, and gives 0");
    quorvi_egl_set_missing_handler(before);
}

int main(int argc, char **argv)
{
    const struct contextWanted wanted = {"offscreen_egl", SIZE, 0, 0, 0};
    SDL_GLContext context;
    SDL_Window *window;
    get_current_display_proc get_current_display;
    query_string_proc query_string;
    int lacking;
    (void)argc;
    (void)argv;
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    get_current_display = (get_current_display_proc)SDL_GL_GetProcAddress("eglGetCurrentDisplay");
    query_string = (query_string_proc)SDL_GL_GetProcAddress("eglQueryString");
    display = get_current_display != NULL ? get_current_display() : EGL_NO_DISPLAY;
    if (display == EGL_NO_DISPLAY || query_string == NULL) {
        printf("SKIPPED: the context is not an EGL one\n");
        closeContextWindow(window, context);
        return SKIPPED;
    }
    displayList = query_string(display, EGL_EXTENSIONS);
    clientList = query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    printf("EGL %s\n", query_string(display, EGL_VERSION));

    lacking = quorvi_egl_probe();
    check(lacking >= 0, "quorvi_egl_probe() reads the current display");
    checkFlag("EGL_KHR_fence_sync", QUORVI_EGL_EGL_KHR_fence_sync);
    checkFlag("EGL_KHR_image_base", QUORVI_EGL_EGL_KHR_image_base);
    checkFlag("EGL_EXT_platform_base", QUORVI_EGL_EGL_EXT_platform_base);
    checkFlag("EGL_ANDROID_native_fence_sync", QUORVI_EGL_EGL_ANDROID_native_fence_sync);
    check(listed(clientList, "EGL_EXT_platform_base") && QUORVI_EGL_EGL_EXT_platform_base,
          "EGL_EXT_platform_base, a client extension, is offered");
    check(lacking == !QUORVI_EGL_EGL_KHR_fence_sync + !QUORVI_EGL_EGL_KHR_image_base +
                         !QUORVI_EGL_EGL_EXT_platform_base + !QUORVI_EGL_EGL_ANDROID_native_fence_sync,
          "quorvi_egl_probe() gives the number of wanted blocks lacking");
    checkFence();
    checkImage();
    checkLacked();

    SDL_GL_MakeCurrent(window, NULL);
    check(quorvi_egl_probe() == -1, "quorvi_egl_probe() gives -1 with no current context");
    SDL_GL_MakeCurrent(window, context);
    closeContextWindow(window, context);
    return finishChecks("the EGL loader and companion work on the real driver");
}
