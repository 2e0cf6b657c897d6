/* The one SDL declaration the generated loaders use, for compiling them
   where SDL's own headers are not installed. */
#ifndef SDL_h_
#define SDL_h_

#include <stddef.h> /* NULL, as the real SDL.h gives it */

#ifdef __cplusplus
extern "C" {
#endif

extern void *SDL_GL_GetProcAddress(const char *proc);

#ifdef __cplusplus
}
#endif

#endif
