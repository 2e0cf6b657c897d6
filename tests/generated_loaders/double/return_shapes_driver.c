/*
 * Serves the lookup from a table of eight functions, five defined here and three shared with the
 * other driver. A call through a stub ends in one of them, which updates its global record and, if
 * it returns anything, derives the answer from its arguments or from the two arrays below. The
 * checks compare against those same arrays and records.
 */
#include "return_shapes_driver.h"

#include "SDL.h"

unsigned char mappedBytes[64];
const char *const extensionNames[3] = {"GL_ARB_first", "GL_ARB_second", "GL_ARB_third"};

/* Static storage starts at zero, and nothing here resets it, so counts run over the whole program
   while the arguments are those of the last call. */
struct RecordedCall bindBufferBaseCalls, mapBufferRangeCalls, getStringiCalls, getExtensionsStringCalls,
    freeMemoryCalls;

void APIENTRY recordingBindBufferBase(GLenum target, GLuint index, GLuint buffer)
{
    bindBufferBaseCalls.count++;
    bindBufferBaseCalls.args[0] = (long)target;
    bindBufferBaseCalls.args[1] = (long)index;
    bindBufferBaseCalls.args[2] = (long)buffer;
}

/* The answer points into mappedBytes at the offset asked for. */
void *APIENTRY recordingMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access)
{
    mapBufferRangeCalls.count++;
    mapBufferRangeCalls.args[0] = (long)target;
    mapBufferRangeCalls.args[1] = (long)offset;
    mapBufferRangeCalls.args[2] = (long)length;
    mapBufferRangeCalls.args[3] = (long)access;
    /* Offset 16 with length 32 ends at 48 and gives mappedBytes + 16; offset 60 with length 8
       would end at 68, past the 64 bytes, and gives NULL. */
    return offset >= 0 && offset + length <= (GLsizeiptr)sizeof mappedBytes ? mappedBytes + offset : NULL;
}

const GLubyte *APIENTRY recordingGetStringi(GLenum name, GLuint index)
{
    getStringiCalls.count++;
    getStringiCalls.args[0] = (long)name;
    getStringiCalls.args[1] = (long)index;
    /* The index is unsigned, so the upper bound is the only one to test; 3 and above give NULL. */
    return index < 3 ? (const GLubyte *)extensionNames[index] : NULL;
}

/* A different text for each device context, so that a dropped argument shows. */
const char *WINAPI recordingGetExtensionsString(HDC hdc)
{
    getExtensionsStringCalls.count++;
    getExtensionsStringCalls.pointer = hdc;
    return hdc == NULL ? "WGL_no_context" : "WGL_ARB_extensions_string WGL_ARB_buffer_region";
}

void WINAPI recordingFreeMemory(void *pointer)
{
    freeMemoryCalls.count++;
    freeMemoryCalls.pointer = pointer;
}

void *SDL_GL_GetProcAddress(const char *proc)
{
    /* The functions differ in type, so each is cast to void * to fit one table. */
    const struct NamedFunction known[] = {
        {"glBindBufferBase", (void *)recordingBindBufferBase},
        {"glCheckFramebufferStatus", (void *)recordingCheckFramebufferStatus},
        {"glMapBufferRange", (void *)recordingMapBufferRange},
        {"glGetStringi", (void *)recordingGetStringi},
        {"wglDeleteBufferRegionARB", (void *)recordingDeleteBufferRegion},
        {"wglSaveBufferRegionARB", (void *)recordingSaveBufferRegion},
        {"wglGetExtensionsStringARB", (void *)recordingGetExtensionsString},
        {"wglFreeMemoryNV", (void *)recordingFreeMemory},
    };
    return recordedLookup(proc, known, sizeof known / sizeof known[0]);
}
