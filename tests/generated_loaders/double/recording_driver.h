/* A stand-in for SDL_GL_GetProcAddress and the driver behind it: every name
   looked up is recorded, and the functions handed back record their
   arguments and return values computed from them, so that a test can tell
   whether the generated stubs pass both through unchanged. */
#ifndef RECORDING_DRIVER_H
#define RECORDING_DRIVER_H

#include "quorvi.h"
#include "saldrin.h"

#define RECORDED_LOOKUPS_MAX 32

extern const char *recordedLookups[RECORDED_LOOKUPS_MAX];
extern int recordedLookupCount;

/* From now on, the lookup of this name fails (returns NULL). */
void refuseLookupOf(const char *name);

/* The functions the lookup hands back, and what their last call received. */
void APIENTRY recordingBindBuffer(GLenum target, GLuint buffer);
GLboolean APIENTRY recordingIsBuffer(GLuint buffer);
void APIENTRY recordingGenBuffers(GLsizei n, GLuint *buffers);
GLenum APIENTRY recordingCheckFramebufferStatus(GLenum target);
VOID WINAPI recordingDeleteBufferRegion(HANDLE region);
BOOL WINAPI recordingSaveBufferRegion(HANDLE region, int x, int y, int width, int height);

struct RecordedCall {
    int count;            /* calls of this function so far */
    const void *pointer;  /* the last call's pointer or handle argument */
    long args[4];         /* the last call's other arguments, in order */
};

extern struct RecordedCall bindBufferCalls, isBufferCalls, genBuffersCalls, checkFramebufferStatusCalls,
    deleteBufferRegionCalls, saveBufferRegionCalls;

#endif
