/* The stand-in for SDL_GL_GetProcAddress that the recording drivers share:
   every name looked up is recorded, and the answer comes from the driver's
   table of functions. */
#ifndef RECORDED_LOOKUPS_H
#define RECORDED_LOOKUPS_H

#include <stddef.h>

#define RECORDED_LOOKUPS_MAX 32

extern const char *recordedLookups[RECORDED_LOOKUPS_MAX];
extern int recordedLookupCount;

struct NamedFunction {
    const char *name;
    void *function;
};

/* From now on, the lookup of this name fails (returns NULL). */
void refuseLookupOf(const char *name);

/* Records the lookup of proc and answers it from known: NULL for a name
   that is not there or is refused. */
void *recordedLookup(const char *proc, const struct NamedFunction *known, size_t count);

struct RecordedCall {
    int count;            /* calls of this function so far */
    const void *pointer;  /* the last call's pointer or handle argument */
    long args[4];         /* the last call's other arguments, in order */
};

/* Whether the last lookup was of this name. */
int lastLookupWas(const char *name);

/* How many of the lookups recorded so far were of this name; -1 once more
   lookups were made than the record holds, so that no count passes wrongly. */
int lookupsOf(const char *name);

#endif
