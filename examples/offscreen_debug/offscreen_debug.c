/* The loader's debug form at work on the real driver (SDL's offscreen video
   driver, Mesa's software renderer): a GL 3.3 core context with the loader
   that quorvi gl --debug --probe writes, or an OpenGL ES 3.0 one with the
   loader of quorvi gles --debug (built with ES). The same program is built
   with QUORVI_DEBUG and without it.

   A correct glBindBuffer gives no report; glBindBuffer(GL_ARRAY_BUFFER,
   424242), of a name no glGenBuffers gave, sets GL_INVALID_OPERATION in the
   core profile (GL ES: glBindVertexArray(424242)). With QUORVI_DEBUG that
   call's report, caught from SDL's log, names the
   function, GL_ARRAY_BUFFER, 424242 and the error, and the program's own
   glGetError then sees GL_NO_ERROR; without it there is no report and
   glGetError sees the error. With the probe companion (GL), an entry point
   of a block the context lacks reaches the missing handler through its
   wrapper, and the post-call check finds no error.

   Exit status: 0 when everything held, 1 when a check failed, 77 when no
   such context could be created here. */
#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"
#ifdef ES
#include "quorvi_es.h"
#else
#include "quorvi.h"
#include "quorvi_probe.h"
#endif

/* Every message of the loader that SDL logs, one a line. */
static char reports[4096];
static int reportCount;
static SDL_LogOutputFunction sdlOutput;
static void *sdlOutputData;

static void catchReport(void *data, int category, SDL_LogPriority priority, const char *message)
{
    (void)data;
    if (strncmp(message, "quorvi", 6) == 0 && strlen(reports) + strlen(message) + 2 < sizeof reports) {
        strcat(reports, message);
        strcat(reports, "\n");
        ++reportCount;
    }
    sdlOutput(sdlOutputData, category, priority, message);
}

/* OpenGL ES makes a buffer of any name that glBindBuffer is given, as
   the compatibility profile does; a vertex array's name it takes only
   from glGenVertexArrays, as the core profile does. */
#ifdef ES
#define BAD_CALL() glBindVertexArray(424242)
#define BAD_REPORT "glBindVertexArray(424242): GL_INVALID_OPERATION"
#else
#define BAD_CALL() glBindBuffer(GL_ARRAY_BUFFER, 424242)
#define BAD_REPORT "glBindBuffer(GL_ARRAY_BUFFER, 424242): GL_INVALID_OPERATION"
#endif

static void checkBadCall(void)
{
    GLuint buffer = 0;
    GLenum error;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    check(reportCount == 0, "a correct glBindBuffer gives no report");
    BAD_CALL();
    error = glGetError();
#ifdef QUORVI_DEBUG
    printf("  the report: %s", reports);
    check(reportCount == 1, "the call that sets an error gives one report");
    check(strstr(reports, BAD_REPORT) != NULL, "\"" BAD_REPORT "\": the function, its arguments, the error");
    check(error == GL_NO_ERROR, "after the report the program's own glGetError sees GL_NO_ERROR");
#else
    check(reportCount == 0, "without QUORVI_DEBUG nothing is reported");
    check(error == GL_INVALID_OPERATION, "and the program's own glGetError sees GL_INVALID_OPERATION");
#endif
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
}

#ifndef ES
static char missingCall[128];

static void noteMissing(const char *function, const char *block)
{
    snprintf(missingCall, sizeof missingCall, "%s of %s", function, block);
}

static void checkLackingBlock(void)
{
    GLuint fence = 0;
    const int reportsBefore = reportCount;
    check(quorvi_probe() >= 1, "the probe finds a wanted block lacking");
    check(QUORVI_GL_NV_fence == 0, "the context lacks GL_NV_fence");
    quorvi_set_missing_handler(noteMissing);
    glGenFencesNV(1, &fence);
    check(strcmp(missingCall, "glGenFencesNV of GL_NV_fence") == 0,
          "glGenFencesNV reaches the missing handler");
    check(reportCount == reportsBefore, "and gives no debug report");
    quorvi_set_missing_handler(NULL);
}
#endif

int main(void)
{
#ifdef ES
    const struct contextWanted wanted = {"offscreen_debug", 16, 1, 3, 0};
#else
    const struct contextWanted wanted = {"offscreen_debug", 16, 0, 3, 3};
#endif
    SDL_GLContext context;
    SDL_Window *window;
    if (!startVideo())
        return SKIPPED;
#ifndef ES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    window = createContextWindow(&wanted, &context);
    if (window == NULL)
        return SKIPPED;
    SDL_LogGetOutputFunction(&sdlOutput, &sdlOutputData);
    SDL_LogSetOutputFunction(catchReport, NULL);

    checkBadCall();
#ifndef ES
    checkLackingBlock();
#endif
    check(1, "the program carries on to its end");
    closeContextWindow(window, context);
    return finishChecks("all checks passed");
}
