/* The recording driver behind the loaders of today's registry headers
   (glext-modern.h and wglext-modern.h through quorvi-classic): one entry point
   of each shape of return type, each recording its arguments and answering
   with a value computed from them. */
#ifndef RETURN_SHAPES_DRIVER_H
#define RETURN_SHAPES_DRIVER_H

#include "quorvi.h"
#include "recorded_lookups.h"
#include "saldrin.h"

void APIENTRY recordingBindBufferBase(GLenum target, GLuint index, GLuint buffer);
GLenum APIENTRY recordingCheckFramebufferStatus(GLenum target);
void *APIENTRY recordingMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
const GLubyte *APIENTRY recordingGetStringi(GLenum name, GLuint index);
VOID WINAPI recordingDeleteBufferRegion(HANDLE region);
BOOL WINAPI recordingSaveBufferRegion(HANDLE region, int x, int y, int width, int height);
const char *WINAPI recordingGetExtensionsString(HDC hdc);
void WINAPI recordingFreeMemory(void *pointer);

/* What the mapped buffer's bytes are, and the extension names by index. */
extern unsigned char mappedBytes[64];
extern const char *const extensionNames[3];

extern struct RecordedCall bindBufferBaseCalls, checkFramebufferStatusCalls, mapBufferRangeCalls, getStringiCalls,
    deleteBufferRegionCalls, saveBufferRegionCalls, getExtensionsStringCalls, freeMemoryCalls;

#endif
