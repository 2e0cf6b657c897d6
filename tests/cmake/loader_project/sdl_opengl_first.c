/* Includes SDL's OpenGL header before the loader's, as SDL programs often do.
   The loader's glext.h must still be the one read, not SDL's own copy nor
   the system's: the call puts the HEADER's include folder first, and only
   that glext.h has the typedef. */
#include "SDL_opengl.h"
#include "quorvi.h"

PFNGLDRAWMESHTASKSEXTPROC meshTasksEntryPoint(void)
{
    return glDrawMeshTasksEXT;
}
