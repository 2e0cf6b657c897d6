/* The recording driver behind the loaders of today's registry headers
   (glext-modern.h and wglext-modern.h through quorvi-classic): one entry point
   of each shape of return type, each recording its arguments and answering
   with a value computed from them. */
#ifndef RETURN_SHAPES_DRIVER_H
#define RETURN_SHAPES_DRIVER_H

#include "shared_recordings.h"

void APIENTRY recordingBindBufferBase(GLenum target, GLuint index, GLuint buffer);
void *APIENTRY recordingMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
const GLubyte *APIENTRY recordingGetStringi(GLenum name, GLuint index);
const char *WINAPI recordingGetExtensionsString(HDC hdc);
void WINAPI recordingFreeMemory(void *pointer);

/* What the mapped buffer's bytes are, and the extension names by index. */
extern unsigned char mappedBytes[64];
extern const char *const extensionNames[3];

extern struct RecordedCall bindBufferBaseCalls, mapBufferRangeCalls, getStringiCalls, getExtensionsStringCalls,
    freeMemoryCalls;

#endif
