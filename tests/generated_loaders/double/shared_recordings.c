/*
 * Records calls to three entry points that both drivers list in their tables, one global record
 * for each, overwritten by every call.
 */
#include "shared_recordings.h"

struct RecordedCall checkFramebufferStatusCalls, deleteBufferRegionCalls, saveBufferRegionCalls;

GLenum APIENTRY recordingCheckFramebufferStatus(GLenum target)
{
    checkFramebufferStatusCalls.count++;
    checkFramebufferStatusCalls.args[0] = (long)target;
    return target ^ 0x5A5Au;
}

VOID WINAPI recordingDeleteBufferRegion(HANDLE region)
{
    deleteBufferRegionCalls.count++;
    deleteBufferRegionCalls.pointer = region;
}

BOOL WINAPI recordingSaveBufferRegion(HANDLE region, int x, int y, int width, int height)
{
    saveBufferRegionCalls.count++;
    saveBufferRegionCalls.pointer = region;
    saveBufferRegionCalls.args[0] = x;
    saveBufferRegionCalls.args[1] = y;
    saveBufferRegionCalls.args[2] = width;
    saveBufferRegionCalls.args[3] = height;
    /* Each argument has its own decimal place: 4, 3, 2, 1 gives 4321. Single digits keep the
       places apart. */
    return x * 1000 + y * 100 + width * 10 + height;
}
