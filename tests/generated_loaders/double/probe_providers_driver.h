/* A stand-in for SDL_GL_GetProcAddress and a driver with a played context
   (played_context.h) for the companion of probe_providers_glext.h: the
   queries answer from the context, and each of the fixture's entry points
   stands behind its lazy stub and records its call. */
#ifndef PROBE_PROVIDERS_DRIVER_H
#define PROBE_PROVIDERS_DRIVER_H

#include "played_context.h"
#include "quorvi_probe.h"
#include "recorded_lookups.h"

/* The calls that reached the driver's entry points since the count was
   cleared, and the name of the last. */
extern int driverCallCount;
extern const char *lastDriverCall;

#endif
