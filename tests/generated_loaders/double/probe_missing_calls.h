/* A missing handler that records its calls, and a look at the caller's
   stack depth: what the checks of the probe companions' missing stubs use. */
#ifndef PROBE_MISSING_CALLS_H
#define PROBE_MISSING_CALLS_H

#include <stdint.h>

void recordMissingCall(const char *function, const char *block);

/* Clears the record. */
void forgetMissingCalls(void);

/* Whether exactly one call was recorded since forgetMissingCalls(), for this
   function and block. */
int onlyMissingCallWas(const char *function, const char *block);

/* The address of a local of a function called from the caller: it moves
   when a call left the caller's stack pointer somewhere else, as a callee of
   the wrong calling convention does. In a file of its own, so that it is
   never inlined. */
uintptr_t stackMark(void);

#endif
