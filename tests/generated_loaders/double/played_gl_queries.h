/* The desktop GL drivers' query functions (probe_driver.c,
   probe_providers_driver.c): the played context's answers (played_context.h)
   with GL's types and calling convention, for their lookups to hand out. */
#ifndef PLAYED_GL_QUERIES_H
#define PLAYED_GL_QUERIES_H

#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>

const GLubyte *APIENTRY playedGetString(GLenum name);
void APIENTRY playedGetIntegerv(GLenum name, GLint *data);
const GLubyte *APIENTRY playedGetStringi(GLenum name, GLuint index);

#endif
