#include "probe_missing_calls.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "SDL.h"

char loggedError[256];
static int calls;
static const char *lastFunction = "";
static const char *lastBlock = "";

void recordMissingCall(const char *function, const char *block)
{
    calls++;
    lastFunction = function;
    lastBlock = block;
}

void forgetMissingCalls(void)
{
    calls = 0;
    lastFunction = "";
    lastBlock = "";
}

int onlyMissingCallWas(const char *function, const char *block)
{
    const int same = calls == 1 && strcmp(lastFunction, function) == 0 && strcmp(lastBlock, block) == 0;
    if (!same)
        printf("  the handler saw %d call(s), the last (%s, %s), not (%s, %s)\n", calls, lastFunction, lastBlock,
               function, block);
    return same;
}

int noMissingCall(void)
{
    if (calls != 0)
        printf("  the handler saw %d call(s), the last (%s, %s), not none\n", calls, lastFunction, lastBlock);
    return calls == 0;
}

uintptr_t stackMark(void)
{
    /* volatile keeps the local in memory; its address is returned as a number and not
       dereferenced. */
    volatile char here = 0;
    return (uintptr_t)&here;
}

void SDL_LogError(int category, const char *fmt, ...)
{
    va_list arguments;
    va_start(arguments, fmt);
    vsnprintf(loggedError, sizeof loggedError, fmt, arguments);
    va_end(arguments);
    printf("SDL_LogError(%d): %s\n", category, loggedError);
    fflush(stdout);
}
