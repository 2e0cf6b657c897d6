/* The timing program of bench/probe: on an OpenGL context from SDL's
   offscreen video driver, times either quorvi_probe() (every block of the
   system's GL/glext.h) or glad2's gladLoadGL, never both in one process, so
   that each first call meets the driver as cold as the other's.

     probe_bench quorvi|glad REPEATS

   Prints the context, then one line:
     <quorvi|glad> first <us> repeated <us> result <value> faults <count>
   "first" is the process's first call, "repeated" the best of REPEATS calls
   after it, "result" what the last call returned, "faults" the page faults
   during the first call (its code and tables paged in). Exit status 77 when no
   context could be made, 2 on bad arguments, 1 when a call failed. */
#define _POSIX_C_SOURCE 200809L /* getrusage under -std=c99 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include "SDL.h"
#include "probe_glad.h"
#include "quorvi_probe.h"

#define SKIPPED 77

static double timeCall(int (*call)(void), int *result)
{
    Uint64 start = SDL_GetPerformanceCounter();
    *result = call();
    return (double)(SDL_GetPerformanceCounter() - start) * 1e6 / (double)SDL_GetPerformanceFrequency();
}

static long pageFaults(void)
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

static SDL_Window *createContextWindow(SDL_GLContext *context)
{
    SDL_Window *window;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); /* SDL_VIDEODRIVER, when set, wins */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL's video could not start: %s\n", SDL_GetError());
        return NULL;
    }
    window = SDL_CreateWindow("probe_bench", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    *context = window ? SDL_GL_CreateContext(window) : NULL;
    if (*context == NULL) {
        fprintf(stderr, "no OpenGL context here: %s\n", SDL_GetError());
        SDL_Quit();
        return NULL;
    }
    printf("context %s, %s\n", (const char *)glGetString(GL_RENDERER), (const char *)glGetString(GL_VERSION));
    return window;
}

/* The first call, then the best of the repeats; 0 when every call gave a
   result that says it worked. */
static int measure(const char *name, int (*call)(void), int (*worked)(int), long repeats)
{
    int result = 0;
    long faultsBefore = pageFaults();
    double first = timeCall(call, &result);
    long faults = pageFaults() - faultsBefore;
    double best = -1.0;
    int failed = !worked(result);
    long i;
    for (i = 0; i < repeats; ++i) {
        double t = timeCall(call, &result);
        if (best < 0.0 || t < best)
            best = t;
        failed |= !worked(result);
    }
    printf("%s first %.2f repeated %.2f result %d faults %ld\n", name, first, best, result, faults);
    return failed;
}

static int probeWorked(int lacking)
{
    return lacking >= 0;
}

static int gladWorked(int version)
{
    return version != 0;
}

int main(int argc, char **argv)
{
    SDL_GLContext context;
    SDL_Window *window;
    long repeats = argc == 3 ? strtol(argv[2], NULL, 10) : 0;
    int failed;
    if (argc != 3 || repeats < 1 || (strcmp(argv[1], "quorvi") != 0 && strcmp(argv[1], "glad") != 0)) {
        fprintf(stderr, "usage: %s quorvi|glad REPEATS\n", argv[0]);
        return 2;
    }
    window = createContextWindow(&context);
    if (window == NULL)
        return SKIPPED;
    if (strcmp(argv[1], "quorvi") == 0)
        failed = measure("quorvi", quorvi_probe, probeWorked, repeats);
    else
        failed = measure("glad", benchGladLoad, gladWorked, repeats);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return failed ? 1 : 0;
}
