/* The generated loader at work with a real driver: an OpenGL context from
   SDL2 without any display (SDL's offscreen video driver, Mesa's software
   renderer), a framebuffer object drawn into and a buffer object named,
   all through the entry points of GL_EXT_framebuffer_object and
   GL_ARB_vertex_buffer_object that quorvi.c binds on their first call.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL context could be created here. */
#include <stdio.h>

#include "offscreen_check.h"
#include "quorvi.h"

/* The entry points this program calls, and each pointer's value as the
   loader starts it, before anything runs: its stub. */
#define ENTRY_POINTS(X)                                                                              \
    X(glGenFramebuffersEXT) X(glBindFramebufferEXT) X(glFramebufferTexture2DEXT)                     \
    X(glCheckFramebufferStatusEXT) X(glDeleteFramebuffersEXT) X(glGenBuffersARB) X(glBindBufferARB)   \
    X(glIsBufferARB) X(glDeleteBuffersARB)

ENTRY_POINTS(DECLARE_STUB)

static GLuint createColourTexture(void)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
    return texture;
}

static void drawIntoFramebufferObject(void)
{
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC driverStatus;
    GLuint texture = createColourTexture();
    GLuint framebuffer = 0;
    GLint bound = 0;
    GLubyte pixel[4] = {0, 0, 0, 0};
    GLenum status;

    printf("GL_EXT_framebuffer_object:\n");
    check(STILL_STUB(glGenFramebuffersEXT) && AS_FUNCTION(glGenFramebuffersEXT) != DRIVER_FUNCTION("glGenFramebuffersEXT"),
          "before its first call glGenFramebuffersEXT points at its stub, not at the driver");
    glGenFramebuffersEXT(1, &framebuffer);
    check(BOUND_TO_DRIVER(glGenFramebuffersEXT),
          "after it, glGenFramebuffersEXT points at the driver's function");
    check(framebuffer != 0, "glGenFramebuffersEXT gave a framebuffer name");

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
    check(bound == (GLint)framebuffer, "the driver reports the framebuffer object bound");

    status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    driverStatus = (PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC)SDL_GL_GetProcAddress("glCheckFramebufferStatusEXT");
    printf("  glCheckFramebufferStatusEXT through its stub: 0x%04X, called directly: 0x%04X\n", status,
           driverStatus(GL_FRAMEBUFFER_EXT));
    check(status == GL_FRAMEBUFFER_COMPLETE_EXT && status == driverStatus(GL_FRAMEBUFFER_EXT),
          "the stub returned the driver's value: the framebuffer object is complete");

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("  cleared to green and read back: %u %u %u %u\n", pixel[0], pixel[1], pixel[2], pixel[3]);
    check(pixelIs(pixel, 0, 255, 0, 255), "the clear landed in the framebuffer object's texture");

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDeleteFramebuffersEXT(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

static void nameBufferObject(void)
{
    GLuint buffer = 0;
    GLboolean beforeBind, afterBind;

    printf("GL_ARB_vertex_buffer_object:\n");
    glGenBuffersARB(1, &buffer);
    /* A generated name becomes a buffer object at its first bind: the two
       answers differ only if the driver's value comes through the stub. */
    check(STILL_STUB(glIsBufferARB), "before its first call glIsBufferARB points at its stub");
    beforeBind = glIsBufferARB(buffer);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    afterBind = glIsBufferARB(buffer);
    printf("  glIsBufferARB(%u): %d before the first bind, %d after it\n", buffer, beforeBind, afterBind);
    check(beforeBind == GL_FALSE && afterBind == GL_TRUE, "glIsBufferARB returned the driver's answers");
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glDeleteBuffersARB(1, &buffer);
}

int main(int argc, char **argv)
{
    static const struct contextWanted wanted = {"offscreen_gl", 64, 0, 0, 0};
    SDL_GLContext context;
    SDL_Window *window;
    (void)argc;
    (void)argv;

    ENTRY_POINTS(CAPTURE_STUB) /* before anything runs */
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    drawIntoFramebufferObject();
    nameBufferObject();
    printf("every pointer called, each bound to the driver's own function:\n");
    ENTRY_POINTS(SHOW_BINDING)
    checkNoError(glGetError(), "no OpenGL error");

    closeContextWindow(window, context);
    return finishChecks("the generated loader bound every entry point it was asked for");
}
