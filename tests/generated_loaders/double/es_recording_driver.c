/*
 * Hands the loader functions that note each call in a RecordedCall of their own and answer from
 * their arguments, so a check can compare both what arrived and what came back. The records are
 * globals that nothing here resets, so counts run on from one check to the next.
 */
#include "es_recording_driver.h"

#include "SDL.h"

unsigned char mappedBytes[64];
struct RecordedCall bindBufferCalls, clearColorCalls, checkFramebufferStatusCalls, getStringCalls,
    mapBufferRangeCalls, unmapBufferCalls;
GLfloat clearColour[4];

void GL_APIENTRY recordingBindBuffer(GLenum target, GLuint buffer)
{
    /* The count adds up over calls, but args keeps only the latest: after three binds ending with
       buffer 44, count is 3 and args[1] is 44. */
    bindBufferCalls.count++;
    bindBufferCalls.args[0] = (long)target;
    bindBufferCalls.args[1] = (long)buffer;
}

void GL_APIENTRY recordingClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    clearColorCalls.count++;
    clearColour[0] = red;
    clearColour[1] = green;
    clearColour[2] = blue;
    clearColour[3] = alpha;
}

GLenum GL_APIENTRY recordingCheckFramebufferStatus(GLenum target)
{
    checkFramebufferStatusCalls.count++;
    checkFramebufferStatusCalls.args[0] = (long)target;
    /* XOR with a constant gives each target its own answer: GL_FRAMEBUFFER, 0x8D40, returns
       0xD71A. */
    return target ^ 0x5A5Au;
}

/* A different text for each name, so that a dropped argument shows. */
const GLubyte *GL_APIENTRY recordingGetString(GLenum name)
{
    getStringCalls.count++;
    getStringCalls.args[0] = (long)name;
    if (name == GL_VENDOR)
        return (const GLubyte *)"recording vendor";
    return (const GLubyte *)(name == GL_VERSION ? "OpenGL ES 3.0 recording" : "unknown name");
}

/* The answer points into mappedBytes at the offset asked for. */
void *GL_APIENTRY recordingMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access)
{
    mapBufferRangeCalls.count++;
    mapBufferRangeCalls.args[0] = (long)target;
    mapBufferRangeCalls.args[1] = (long)offset;
    mapBufferRangeCalls.args[2] = (long)length;
    mapBufferRangeCalls.args[3] = (long)access;
    /* Offset 16 with length 32 ends at 48 of 64 and gives mappedBytes + 16; offset 40 with that
       length would end at 72 and gives NULL. */
    return offset >= 0 && offset + length <= (GLsizeiptr)sizeof mappedBytes ? mappedBytes + offset : NULL;
}

/* Only the array buffer unmaps: the answer depends on the argument. */
GLboolean GL_APIENTRY recordingUnmapBufferOES(GLenum target)
{
    unmapBufferCalls.count++;
    unmapBufferCalls.args[0] = (long)target;
    return target == GL_ARRAY_BUFFER ? GL_TRUE : GL_FALSE;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    const struct NamedFunction known[] = {
        {"glBindBuffer", (void *)recordingBindBuffer},
        {"glClearColor", (void *)recordingClearColor},
        {"glCheckFramebufferStatus", (void *)recordingCheckFramebufferStatus},
        {"glGetString", (void *)recordingGetString},
        {"glMapBufferRange", (void *)recordingMapBufferRange},
        {"glUnmapBufferOES", (void *)recordingUnmapBufferOES},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
