/* An OpenGL ES 3.0 program that links no GL ES library: the build makes its
   loader from the system's GLES3/gl3.h and GLES2/gl2ext.h (quorvi gles) for
   the blocks in extspec.txt, GL_ES_VERSION_2_0 and GL_ES_VERSION_3_0, and
   every entry point it calls is a pointer of that loader, bound by its stub
   on the first call.

   With SDL2, or SDL 3 when the build defines WITH_SDL3, and no display
   (SDL's offscreen video driver, Mesa through EGL) it asks for an OpenGL ES
   3.0 context and uses what 3.0 adds: the names of the extensions one by
   one with glGetStringi, a buffer written and read back through
   glMapBufferRange, and a vertex array object drawn with
   glDrawArraysInstanced, each instance placed by gl_InstanceID and read back.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL ES 3.0 context could be created here. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "offscreen_check.h"
#include "quorvi_es.h"
#include "compiled_shader.h"

#define SIZE 16
#define CELL 4      /* each instance fills a CELL by CELL square ... */
#define INSTANCES 3 /* ... on the diagonal, one of SIZE / CELL squares left clear */

/* The entry points whose binding is checked, and each pointer's value as
   the loader starts it: its stub. */
#define ENTRY_POINTS(X)                                                                                         \
    X(glGetStringi) X(glMapBufferRange) X(glUnmapBuffer) X(glGenVertexArrays) X(glBindVertexArray)              \
    X(glDrawArraysInstanced) X(glRenderbufferStorage) X(glReadPixels)

ENTRY_POINTS(DECLARE_STUB)

static void readExtensionNames(void)
{
    GLint count = 0, named = 0, knownToSdl = 0, i;
    const GLubyte *past;

    printf("glGetStringi over GL_NUM_EXTENSIONS:\n");
    check(STILL_STUB(glGetStringi), "before its first call glGetStringi points at its stub");
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (i = 0; i < count; ++i) {
        const char *name = (const char *)glGetStringi(GL_EXTENSIONS, (GLuint)i);
        named += name != NULL && strncmp(name, "GL_", 3) == 0;
        knownToSdl += name != NULL && SDL_GL_ExtensionSupported(name);
    }
    printf("  %d extensions, the first: %s\n", count, count > 0 ? (const char *)glGetStringi(GL_EXTENSIONS, 0) : "");
    check(BOUND_TO_DRIVER(glGetStringi), "after it, glGetStringi points at the driver's function");
    check(count > 0 && named == count, "each index below GL_NUM_EXTENSIONS gave a GL_ name");
    check(knownToSdl == count, "SDL_GL_ExtensionSupported knows each of them");
    past = glGetStringi(GL_EXTENSIONS, (GLuint)count);
    check(past == NULL && glGetError() == GL_INVALID_VALUE, "the index GL_NUM_EXTENSIONS gave NULL and GL_INVALID_VALUE");
}

/* A unit square, as a triangle strip; the instances move it. */
static GLuint mappedCorners(void)
{
    static const GLfloat corners[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    GLuint buffer = 0;
    void *mapped;

    printf("glMapBufferRange, written, then read:\n");
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, NULL, GL_STATIC_DRAW);
    mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof corners, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    check(mapped != NULL, "GL_MAP_WRITE_BIT: glMapBufferRange returned the driver's pointer");
    if (mapped != NULL)
        memcpy(mapped, corners, sizeof corners);
    check(glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE, "glUnmapBuffer returned GL_TRUE");
    mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof corners, GL_MAP_READ_BIT);
    check(mapped != NULL && memcmp(mapped, corners, sizeof corners) == 0,
          "GL_MAP_READ_BIT: the mapping shows the bytes written");
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return buffer;
}

/* Instance i: the square at (i, i) in cells, red (i + 1) / 4. */
static GLuint linkedProgram(void)
{
    static const char *const vertexSource = "#version 300 es\n"
                                            "layout(location = 0) in vec2 corner;\n"
                                            "flat out float shade;\n"
                                            "void main() {\n"
                                            "  vec2 cell = vec2(float(gl_InstanceID));\n"
                                            "  gl_Position = vec4((corner + cell) * 0.5 - 1.0, 0.0, 1.0);\n"
                                            "  shade = float(gl_InstanceID + 1) * 0.25;\n"
                                            "}\n";
    static const char *const fragmentSource = "#version 300 es\n"
                                              "precision mediump float;\n"
                                              "flat in float shade;\n"
                                              "out vec4 result;\n"
                                              "void main() { result = vec4(shade, 0.0, 1.0, 1.0); }\n";
    GLuint vertex = compiledShader(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compiledShader(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    GLint linked = GL_FALSE;
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    check(linked == GL_TRUE, "the program linked");
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

static int redAt(int x, int y)
{
    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0];
}

static void checkInstances(void)
{
    int cell, red, wanted;
    char what[96];
    for (cell = 0; cell < SIZE / CELL; ++cell) {
        red = redAt(cell * CELL + CELL / 2, cell * CELL + CELL / 2);
        wanted = cell < INSTANCES ? (int)((cell + 1) * 0.25 * 255 + 0.5) : 0;
        SDL_snprintf(what, sizeof what, "cell (%d, %d): red %d, wanted %d", cell, cell, red, wanted);
        check(abs(red - wanted) <= 1, what);
    }
    red = redAt(CELL + CELL / 2, CELL / 2);
    SDL_snprintf(what, sizeof what, "cell (1, 0), off the diagonal: red %d, wanted 0", red);
    check(red == 0, what);
}

static void drawInstances(void)
{
    GLuint framebuffer = 0, renderbuffer = 0, vertexArray = 0, corners, program;

    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, SIZE, SIZE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);

    /* The vertex array object keeps the buffer's binding to attribute 0. */
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    corners = mappedCorners();
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
    glEnableVertexAttribArray(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    printf("a vertex array object drawn with glDrawArraysInstanced:\n");
    check(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "the framebuffer object is complete");
    program = linkedProgram();
    glViewport(0, 0, SIZE, SIZE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, INSTANCES);
    checkInstances();

    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &corners);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
}

int main(int argc, char **argv)
{
    static const struct contextWanted wanted = {"offscreen_es3", SIZE, 1, 3, 0};
    SDL_GLContext context;
    SDL_Window *window;
    (void)argc;
    (void)argv;

    ENTRY_POINTS(CAPTURE_STUB) /* before anything runs */
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    check(strncmp((const char *)glGetString(GL_VERSION), "OpenGL ES ", 10) == 0,
          "glGetString through its stub: the context is an OpenGL ES one");
    readExtensionNames();
    drawInstances();
    printf("the pointers called, each bound to the driver's own function:\n");
    ENTRY_POINTS(REPORT_BINDING)
    checkNoError(glGetError(), "no OpenGL ES error");

    closeContextWindow(window, context);
    return finishChecks("the loader generated from GLES3/gl3.h and gl2ext.h drove OpenGL ES 3.0 on the real driver");
}
