/* An OpenGL ES 2.0 program that links no GL ES library: every GL ES entry
   point it calls, glClear and glGetString among them, is a pointer of the
   loader that the build makes from the system's GLES2/gl2.h and
   GLES2/gl2ext.h (quorvi gles, every block). Each
   pointer starts at a stub that looks the driver's function up with
   SDL_GL_GetProcAddress on its first call.

   With SDL2 and no display (SDL's offscreen video driver, Mesa through EGL)
   it asks for an OpenGL ES 2.0 context, compiles and links a shader program,
   fills a vertex buffer, draws a triangle into a texture attached to a
   framebuffer object and reads the pixels back, inside the triangle and
   outside it.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL ES context could be created here. */
#include <stdio.h>

#include "offscreen_check.h"
#include "quorvi_es.h"
#include "compiled_shader.h"

#define SIZE 16

/* The entry points whose binding is checked, and each pointer's value as
   the loader starts it: its stub. */
#define ENTRY_POINTS(X)                                                                                       \
    X(glCreateShader) X(glShaderSource) X(glLinkProgram) X(glGenBuffers) X(glBufferData) X(glGenFramebuffers) \
    X(glFramebufferTexture2D) X(glCheckFramebufferStatus) X(glDrawArrays) X(glReadPixels)

ENTRY_POINTS(DECLARE_STUB)

static GLuint linkedProgram(void)
{
    static const char *const vertexSource = "attribute vec2 position;\n"
                                            "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
    static const char *const fragmentSource = "precision mediump float;\n"
                                              "uniform vec4 colour;\n"
                                              "void main() { gl_FragColor = colour; }\n";
    GLuint vertex, fragment, program;
    GLint linked = GL_FALSE;

    check(STILL_STUB(glCreateShader) && AS_FUNCTION(glCreateShader) != DRIVER_FUNCTION("glCreateShader"),
          "before its first call glCreateShader points at its stub, not at the driver");
    vertex = compiledShader(GL_VERTEX_SHADER, vertexSource);
    check(BOUND_TO_DRIVER(glCreateShader), "after it, glCreateShader points at the driver's function");
    fragment = compiledShader(GL_FRAGMENT_SHADER, fragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    check(linked == GL_TRUE, "the program linked");
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

static GLuint attachedTexture(GLuint framebuffer)
{
    GLuint texture = 0;
    GLenum status;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SIZE, SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    printf("  glCheckFramebufferStatus: 0x%04X\n", status);
    check(status == GL_FRAMEBUFFER_COMPLETE, "the framebuffer object with its texture is complete");
    return texture;
}

static int pixelReadsAs(int x, int y, int red, int green, int blue)
{
    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("  pixel (%d, %d): %u %u %u %u (wanted %d %d %d 255)\n", x, y, pixel[0], pixel[1], pixel[2], pixel[3],
           red, green, blue);
    return pixelIs(pixel, red, green, blue, 255);
}

static void drawTriangle(void)
{
    /* The lower left half of the viewport, below its diagonal. */
    static const GLfloat corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f};
    GLuint framebuffer = 0, vertices = 0, texture, program;

    printf("a triangle drawn into a texture:\n");
    program = linkedProgram();
    glGenFramebuffers(1, &framebuffer);
    texture = attachedTexture(framebuffer);
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
    glEnableVertexAttribArray(0);

    glViewport(0, 0, SIZE, SIZE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "colour"), 1.0f, 0.6f, 0.2f, 1.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    check(pixelReadsAs(3, 3, 255, 153, 51), "inside the triangle: the shader's colour");
    check(pixelReadsAs(SIZE - 3, SIZE - 3, 0, 0, 0), "outside it: the clear colour");

    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteBuffers(1, &vertices);
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteProgram(program);
}

int main(int argc, char **argv)
{
    static const struct contextWanted wanted = {"offscreen_es2", SIZE, 1, 2, 0};
    SDL_GLContext context;
    SDL_Window *window;
    (void)argc;
    (void)argv;

    ENTRY_POINTS(CAPTURE_STUB) /* before anything runs */
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    check(SDL_strncmp((const char *)glGetString(GL_VERSION), "OpenGL ES ", 10) == 0,
          "glGetString through its stub: the context is an OpenGL ES one");
    drawTriangle();
    printf("the pointers called, each bound to the driver's own function:\n");
    ENTRY_POINTS(REPORT_BINDING)
    checkNoError(glGetError(), "no OpenGL ES error");

    closeContextWindow(window, context);
    return finishChecks("the loader generated from GLES2/gl2.h and gl2ext.h drove OpenGL ES 2.0 on the real driver");
}
