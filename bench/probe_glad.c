/* glad2's side of bench/probe, in a file of its own: glad's gl.h and the
   quorvi headers declare the same GL names and cannot meet in one file. */
#include <glad/gl.h>

#include "SDL.h"

#include "probe_glad.h"

static GLADapiproc lookUp(const char *name)
{
    return (GLADapiproc)SDL_GL_GetProcAddress(name);
}

int benchGladLoad(void)
{
    return gladLoadGL(lookUp);
}
