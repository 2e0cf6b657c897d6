/* Includes SDL's OpenGL header before the loader's, as SDL programs often do.
   The loader's glext.h must still be the one read, not SDL's own copy. */
#include "SDL_opengl.h"
#include "quorvi.h"

void *meshTasksEntryPoint(void)
{
    return (void *)glDrawMeshTasksEXT;
}
