/* Calls GL 3.0 entry points through a loader generated from the system's
   glext.h, with SDL_GL_GetProcAddress answered by fakes: the calls must reach
   them with their arguments and bring their results back. */
#include <stdio.h>
#include <string.h>

#include "SDL.h"
#include "quorvi.h"

static GLsizei requestedArrays;

static void APIENTRY fakeGenVertexArrays(GLsizei n, GLuint *arrays)
{
    requestedArrays = n;
    arrays[0] = 7;
}

static const GLubyte *APIENTRY fakeGetStringi(GLenum name, GLuint index)
{
    return name == GL_EXTENSIONS && index == 2 ? (const GLubyte *)"GL_fake_extension" : NULL;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    if (strcmp(proc, "glGenVertexArrays") == 0)
        return (void *)fakeGenVertexArrays;
    if (strcmp(proc, "glGetStringi") == 0)
        return (void *)fakeGetStringi;
    return NULL;
}

int main(void)
{
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    const GLubyte *extension = glGetStringi(GL_EXTENSIONS, 2);
    if (requestedArrays != 1 || array != 7 || extension == NULL ||
        strcmp((const char *)extension, "GL_fake_extension") != 0) {
        printf("calls through the loader went wrong: n=%d array=%u extension=%s\n", (int)requestedArrays, array,
               extension ? (const char *)extension : "(null)");
        return 1;
    }
    puts("GL 3.0 calls went through the loader");
    return 0;
}
