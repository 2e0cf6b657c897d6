/*
 * Answers lookups from a fixed table of functions that write down their latest call. Each raises a
 * count and overwrites its global record, so a caller reads the record after a call through a stub
 * and before the next one. Results depend on the arguments.
 */
#include "recording_driver.h"

#include "SDL.h"

struct RecordedCall bindBufferCalls, isBufferCalls, genBuffersCalls;

void APIENTRY recordingBindBuffer(GLenum target, GLuint buffer)
{
    bindBufferCalls.count++;
    bindBufferCalls.args[0] = (long)target;
    bindBufferCalls.args[1] = (long)buffer;
}

/* Odd buffer names count as buffers: the answer depends on the argument, so
   a stub that dropped or invented the return value is seen. */
GLboolean APIENTRY recordingIsBuffer(GLuint buffer)
{
    isBufferCalls.count++;
    isBufferCalls.args[0] = (long)buffer;
    return (buffer % 2 == 1) ? GL_TRUE : GL_FALSE;
}

void APIENTRY recordingGenBuffers(GLsizei n, GLuint *buffers)
{
    GLsizei i;
    genBuffersCalls.count++;
    genBuffersCalls.pointer = buffers;
    genBuffersCalls.args[0] = (long)n;
    /* The caller provides room for n names. With n = 3 the buffers receive 100, 101 and 102; zero
       or less writes nothing. */
    for (i = 0; i < n; ++i)
        buffers[i] = (GLuint)(100 + i);
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glBindBufferARB", (void *)recordingBindBuffer},
        {"glIsBufferARB", (void *)recordingIsBuffer},
        {"glGenBuffersARB", (void *)recordingGenBuffers},
        {"glCheckFramebufferStatusEXT", (void *)recordingCheckFramebufferStatus},
        {"wglDeleteBufferRegionARB", (void *)recordingDeleteBufferRegion},
        {"wglSaveBufferRegionARB", (void *)recordingSaveBufferRegion},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
