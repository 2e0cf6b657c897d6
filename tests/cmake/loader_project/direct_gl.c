/* A library of the program that calls OpenGL through libGL's own exports, as
   many libraries do, rather than through the program's loader. */
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

GLuint directGenBuffer(void)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}
