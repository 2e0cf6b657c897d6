/* The cost of one call through a loader of bench/debug: glBindBuffer, ten
   million times, against a stand-in for the driver (SDL_GL_GetProcAddress
   gives an empty glBindBuffer and a glGetError that reports nothing), so
   that the time is the loader's own. Built three ways from the same
   program: with the plain loader, with the debug form's files without
   QUORVI_DEBUG and with them with QUORVI_DEBUG; with CALLBACKS, a pre- and
   a post-call callback of the program's own get the arguments formatted.
   Prints the best nanoseconds per call of BENCH_REPEATS rounds. */
/* clock_gettime */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "quorvi.h"

#define CALLS 10000000L

static volatile GLuint sink;

static void APIENTRY standInBindBuffer(GLenum target, GLuint buffer)
{
    sink = target + buffer;
}

static GLenum APIENTRY standInGetError(void)
{
    return 0;
}

void *SDL_GL_GetProcAddress(const char *proc);
void *SDL_GL_GetProcAddress(const char *proc)
{
    void (*function)(void) = NULL;
    void *address;
    if (strcmp(proc, "glBindBuffer") == 0)
        function = (void (*)(void))standInBindBuffer;
    else if (strcmp(proc, "glGetError") == 0)
        function = (void (*)(void))standInGetError;
    memcpy(&address, &function, sizeof address);
    return address;
}

void SDL_LogError(int category, const char *fmt, ...);
void SDL_LogError(int category, const char *fmt, ...)
{
    (void)category;
    (void)fmt;
}

#if defined(QUORVI_DEBUG) && defined(CALLBACKS)
static size_t formatted;

static void count(const char *function, const char *arguments)
{
    formatted += strlen(function) + strlen(arguments);
}
#endif

static double nanosecondsPerCall(void)
{
    struct timespec start, end;
    long i;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (i = 0; i < CALLS; ++i)
        glBindBuffer(GL_ARRAY_BUFFER, (GLuint)i);
    clock_gettime(CLOCK_MONOTONIC, &end);
    return ((double)(end.tv_sec - start.tv_sec) * 1e9 + (double)(end.tv_nsec - start.tv_nsec)) / (double)CALLS;
}

int main(void)
{
    const char *repeats = getenv("BENCH_REPEATS");
    int rounds = repeats != NULL ? atoi(repeats) : 5;
    double best = 1e9;
#if defined(QUORVI_DEBUG) && defined(CALLBACKS)
    quorvi_set_debug_callbacks(count, count);
#endif
    glBindBuffer(GL_ARRAY_BUFFER, 0); /* binds the pointer */
    while (rounds-- > 0) {
        const double ns = nanosecondsPerCall();
        if (ns < best)
            best = ns;
    }
    printf("%.2f\n", best);
    return 0;
}
