/* A missing handler that records its calls, a look at the caller's stack
   depth, and the stand-in for SDL_LogError, which the default handler
   calls: what the checks of the probe companions' missing stubs use. */
#ifndef PROBE_MISSING_CALLS_H
#define PROBE_MISSING_CALLS_H

#include <stdint.h>
#include <stdio.h>

void recordMissingCall(const char *function, const char *block);

/* Clears the record. */
void forgetMissingCalls(void);

/* Whether exactly one call was recorded since forgetMissingCalls(), for this
   function and block. */
int onlyMissingCallWas(const char *function, const char *block);

/* Whether no call was recorded since forgetMissingCalls(); prints the last
   one when not. */
int noMissingCall(void);

/* A CHECK (check.h) that call, of a missing stub, gives zero and reaches
   the handler once, for function and block. */
#define CHECK_MISSING(call, function, block)            \
    do {                                                \
        forgetMissingCalls();                           \
        CHECK((call) == 0);                             \
        CHECK(onlyMissingCallWas(function, block));     \
    } while (0)

/* The address of a local of a function called from the caller: it moves
   when a call left the caller's stack pointer somewhere else, as a callee of
   the wrong calling convention does. In a file of its own, so that it is
   never inlined. */
uintptr_t stackMark(void);

/* A CHECK that the stack is back at before, a stackMark() of the same
   function, printing how far it moved if not. A macro, so that the mark is
   taken in the caller's own frame. */
#define CHECK_STACK_AT(before)                                                          \
    do {                                                                                \
        if (stackMark() != (before))                                                    \
            printf("  the stack moved by %ld bytes\n", (long)(stackMark() - (before)));  \
        CHECK(stackMark() == (before));                                                 \
    } while (0)

/* The last message SDL_LogError formatted, "" before the first; it is
   printed at once too, as "SDL_LogError(<category>): <message>", since the
   default handler aborts right after. */
extern char loggedError[256];

#endif
