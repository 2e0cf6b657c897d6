/* A loader generated from the system's own GL/glext.h, as it is, at work on
   the real driver: the build runs quorvi gl on /usr/include/GL/glext.h for
   the GL_VERSION_1_5, GL_VERSION_2_0 and GL_VERSION_3_0 blocks. This program
   makes an OpenGL context with SDL2 and no display (SDL's offscreen video
   driver, Mesa's software renderer) and calls GL 3.0 entry points through the
   stubs: glGetStringi, a glMapBufferRange write read back with
   glGetBufferSubData, and a shader program drawing into a framebuffer object,
   the pixel read back.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   OpenGL 3.0 context could be created here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#include "quorvi.h"
#include "compiled_shader.h"

/* Edge in pixels of the renderbuffer and of the viewport, so the pixel read at SIZE / 2 lies well
   inside both. */
#define SIZE 16

/* The entry points whose binding is checked at the end, and each pointer's
   value as the loader starts it: its stub. */
#define ENTRY_POINTS(X)                                                                                     \
    X(glGetStringi) X(glMapBufferRange) X(glGetBufferSubData) X(glUnmapBuffer) X(glCreateProgram)           \
    X(glUniform4f) X(glGenVertexArrays) X(glGenFramebuffers) X(glCheckFramebufferStatus) X(glBindFragDataLocation)

/* The list is expanded three times: here, at the start of main and after the drawing. A name added
   to it must also be called by one of the functions below, since a pointer leaves its stub only on
   its first call. */
ENTRY_POINTS(DECLARE_STUB)

static void readExtensionNames(void)
{
    /* Starts at 0, so a query that fails leaves a value the count check rejects. */
    GLint count = 0;
    const GLubyte *first;
    printf("glGetStringi:\n");
    check(STILL_STUB(glGetStringi), "before its first call glGetStringi points at its stub");
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    /* Has to be the program's first call of glGetStringi, as an earlier one would already have
       replaced the stub checked above. */
    first = glGetStringi(GL_EXTENSIONS, 0);
    printf("  %d extensions, the first: %s\n", count, first ? (const char *)first : "(null)");
    check(count > 0 && first != NULL && strncmp((const char *)first, "GL_", 3) == 0,
          "glGetStringi(GL_EXTENSIONS, 0) returned the driver's first extension name");
    check(first != NULL && SDL_GL_ExtensionSupported((const char *)first),
          "SDL, asking the driver itself, knows that extension");
}

/* Fills a 64-byte buffer, overwrites its middle 16 bytes through a mapping, then reads the whole
   store back to see both that the write arrived and that it stayed within its range. */
static void writeThroughMappedRange(void)
{
    unsigned char initial[64], written[16], readBack[64];
    unsigned char *mapped;
    GLuint buffer = 0;
    int i, outsideUntouched = 1;

    printf("glMapBufferRange:\n");
    for (i = 0; i < 64; ++i)
        initial[i] = (unsigned char)i;
    /* 0xA0 to 0xAF, while the initial bytes run from 0 to 0x3F: no old byte can pass for a written
       one. */
    for (i = 0; i < 16; ++i)
        written[i] = (unsigned char)(0xA0 + i);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof initial, initial, GL_DYNAMIC_DRAW);
    /* Offset 24 and length 16 cover bytes 24 to 39. No invalidate flag is given, so the rest of
       the store keeps its contents, which the later comparison relies on. */
    mapped = (unsigned char *)glMapBufferRange(GL_ARRAY_BUFFER, 24, 16, GL_MAP_WRITE_BIT);
    check(mapped != NULL, "glMapBufferRange returned the driver's pointer to bytes 24 to 39");
    if (mapped != NULL)
        memcpy(mapped, written, sizeof written);
    /* The unmap has to come before the read: glGetBufferSubData is an error on a buffer mapped
       this way. */
    check(glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE, "glUnmapBuffer returned GL_TRUE");
    memset(readBack, 0, sizeof readBack);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof readBack, readBack);
    /* Skips the mapped bytes, 24 up to but not including 40, and compares the other 48 with what
       glBufferData stored. */
    for (i = 0; i < 64; ++i)
        if ((i < 24 || i >= 40) && readBack[i] != initial[i])
            outsideUntouched = 0;
    printf("  bytes 24, 39 read back with glGetBufferSubData: 0x%02X, 0x%02X\n", readBack[24], readBack[39]);
    check(memcmp(readBack + 24, written, sizeof written) == 0, "the bytes written through the mapping are in the buffer");
    check(outsideUntouched, "the bytes outside the mapped range are as they were");
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
}

/* Returns the program even when linking failed; the failure is recorded by the check, and the
   caller deletes the program in either case. */
static GLuint linkedProgram(void)
{
    static const char *const vertexSource = "#version 130\n"
                                            "in vec2 position;\n"
                                            "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
    static const char *const fragmentSource = "#version 130\n"
                                              "uniform vec4 colour;\n"
                                              "out vec4 result;\n"
                                              "void main() { result = colour; }\n";
    GLuint vertex = compiledShader(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compiledShader(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    GLint linked = GL_FALSE;
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    /* Locations take effect at the next link, so both bindings precede glLinkProgram. Attribute 0
       is the index the caller gives glVertexAttribPointer, and colour number 0 leads to
       GL_COLOR_ATTACHMENT0. */
    glBindAttribLocation(program, 0, "position");
    glBindFragDataLocation(program, 0, "result");
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    check(linked == GL_TRUE, "the program linked");
    /* The shaders are still attached, so this only marks them; they go when the program is
       deleted. */
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

static void drawIntoFramebufferObject(void)
{
    /* One triangle that covers the whole viewport. */
    static const GLfloat corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    GLuint framebuffer = 0, renderbuffer = 0, vertexArray = 0, vertices = 0, program;
    GLubyte pixel[4] = {0, 0, 0, 0};
    GLenum status;

    printf("a shader program drawing into a framebuffer object:\n");
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, SIZE, SIZE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    printf("  glCheckFramebufferStatus: 0x%04X\n", status);
    check(status == GL_FRAMEBUFFER_COMPLETE, "the framebuffer object is complete");

    program = linkedProgram();
    /* The vertex array must be bound before the attribute calls, because it is what records them. */
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    /* The corners are (-1, -1), (3, -1) and (-1, 3). The long edge runs along x + y = 2 and so
       just touches the viewport's corner (1, 1), leaving no pixel uncovered. */
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    /* Two tightly packed floats per vertex. The NULL is offset 0 into the buffer bound to
       GL_ARRAY_BUFFER, so that binding must be in place here. */
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
    glEnableVertexAttribArray(0);

    glViewport(0, 0, SIZE, SIZE);
    /* Black differs from the drawn colour in red, green and blue, so a draw that does nothing
       fails the pixel check. */
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    /* glUniform4f writes to the program in use, hence after glUseProgram. In 8 bits the colour
       becomes 0.2 * 255 = 51, 0.6 * 255 = 153 and 255 twice. */
    glUniform4f(glGetUniformLocation(program, "colour"), 0.2f, 0.6f, 1.0f, 1.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    /* Reads from the framebuffer object, which has to stay bound until here. */
    glReadPixels(SIZE / 2, SIZE / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("  the pixel at the centre: %u %u %u %u (drawn: 51 153 255 255)\n", pixel[0], pixel[1], pixel[2], pixel[3]);
    check(pixelIs(pixel, 51, 153, 255, 255), "the shader's colour landed in the framebuffer object");

    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteBuffers(1, &vertices);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
}

int main(int argc, char **argv)
{
    /* SDL's default context, of OpenGL 3.0 or later. */
    static const struct contextWanted wanted = {"offscreen_gl3", SIZE, 0, 3, 0};
    SDL_GLContext context;
    SDL_Window *window;
    (void)argc;
    (void)argv;

    ENTRY_POINTS(CAPTURE_STUB) /* before anything runs */
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    readExtensionNames();
    writeThroughMappedRange();
    drawIntoFramebufferObject();
    printf("the pointers called, each bound to the driver's own function:\n");
    /* Comes after the three functions above, which between them call every listed entry point. */
    ENTRY_POINTS(REPORT_BINDING)
    checkNoError(glGetError(), "no OpenGL error");

    closeContextWindow(window, context);
    return finishChecks("the loader generated from the system's glext.h drove GL 3.0 on the real driver");
}
