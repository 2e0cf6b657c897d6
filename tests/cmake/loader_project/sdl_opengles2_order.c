/* SDL's GL ES 2 header and the loader's, in either order: the GL ES headers
   that SDL_opengles2.h includes must declare no function of the name of a
   loader's pointer, before quorvi_es.h (the loader function's definition) or
   after it (quorvi_es.h's own). */
#ifdef SDL_OPENGLES2_FIRST
#include "SDL_opengles2.h"
#include "quorvi_es.h"
#else
#include "quorvi_es.h"
#include "SDL_opengles2.h"
#endif

#ifdef SDL_OPENGLES2_FIRST
int sdlFirstMapsBuffers(void)
#else
int loaderFirstMapsBuffers(void)
#endif
{
    return glMapBufferRange != 0 && glMapBufferOES != 0;
}
