/* A shader compiled through the program's own loader, its log printed when
   it does not compile, and the check that it did. Included after the
   loader's header, whose GL or GL ES declarations it uses, and after
   offscreen_check.h. */
#ifndef COMPILED_SHADER_H
#define COMPILED_SHADER_H

#include <stdio.h>

static GLuint compiledShader(GLenum type, const char *source)
{
    GLuint shader = glCreateShader(type);
    GLint compiled = GL_FALSE;
    char log[512] = "";
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        glGetShaderInfoLog(shader, sizeof log, NULL, log);
        printf("  shader log: %s\n", log);
    }
    check(compiled == GL_TRUE, type == GL_VERTEX_SHADER ? "the vertex shader compiled" : "the fragment shader compiled");
    return shader;
}

#endif
