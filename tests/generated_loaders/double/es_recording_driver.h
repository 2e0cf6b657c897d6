/* The recording driver behind a GL ES loader of the real GLES3/gl3.h and
   GLES2/gl2ext.h: a stand-in for SDL_GL_GetProcAddress that records every
   name looked up, and one entry point of each shape (nothing returned, with
   integer and with float arguments; GLenum, const GLubyte *, void * and an
   extension's GLboolean returned), each recording its arguments and
   answering with a value computed from them. */
#ifndef ES_RECORDING_DRIVER_H
#define ES_RECORDING_DRIVER_H

#include "quorvi_es.h"
#include "recorded_lookups.h"

void GL_APIENTRY recordingBindBuffer(GLenum target, GLuint buffer);
void GL_APIENTRY recordingClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
GLenum GL_APIENTRY recordingCheckFramebufferStatus(GLenum target);
const GLubyte *GL_APIENTRY recordingGetString(GLenum name);
void *GL_APIENTRY recordingMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
GLboolean GL_APIENTRY recordingUnmapBufferOES(GLenum target);

/* What the mapped buffer's bytes are. */
extern unsigned char mappedBytes[64];

extern struct RecordedCall bindBufferCalls, clearColorCalls, checkFramebufferStatusCalls, getStringCalls,
    mapBufferRangeCalls, unmapBufferCalls;
/* glClearColor's last arguments, which are not integers. */
extern GLfloat clearColour[4];

#endif
