/* The recording functions that both drivers hand back: entry points whose
   prototypes are the same in the project's sample headers and in today's
   registry headers. */
#ifndef SHARED_RECORDINGS_H
#define SHARED_RECORDINGS_H

#include "quorvi.h"
#include "recorded_lookups.h"
#include "saldrin.h"

GLenum APIENTRY recordingCheckFramebufferStatus(GLenum target);
VOID WINAPI recordingDeleteBufferRegion(HANDLE region);
BOOL WINAPI recordingSaveBufferRegion(HANDLE region, int x, int y, int width, int height);

extern struct RecordedCall checkFramebufferStatusCalls, deleteBufferRegionCalls, saveBufferRegionCalls;

#endif
