/* A stand-in for SDL_GL_GetProcAddress and the driver behind it, for the
   loaders of the project's sample headers: every name looked up is recorded,
   and the functions handed back record their arguments and return values
   computed from them, so that a test can tell whether the generated stubs
   pass both through unchanged. */
#ifndef RECORDING_DRIVER_H
#define RECORDING_DRIVER_H

#include "shared_recordings.h"

/* The functions the lookup hands back, and what their last call received. */
void APIENTRY recordingBindBuffer(GLenum target, GLuint buffer);
GLboolean APIENTRY recordingIsBuffer(GLuint buffer);
void APIENTRY recordingGenBuffers(GLsizei n, GLuint *buffers);

extern struct RecordedCall bindBufferCalls, isBufferCalls, genBuffersCalls;

#endif
