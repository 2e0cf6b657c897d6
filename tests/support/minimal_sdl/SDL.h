/* The few SDL declarations the generated loaders and probe companions use,
   for compiling them where SDL's own headers are not installed. */
#ifndef SDL_h_
#define SDL_h_

#include <stddef.h> /* NULL, as the real SDL.h gives it */

#ifdef __cplusplus
extern "C" {
#endif

extern void *SDL_GL_GetProcAddress(const char *proc);

/* As SDL_log.h declares them; the category's value is SDL's own. */
enum { SDL_LOG_CATEGORY_APPLICATION = 0 };
extern void SDL_LogError(int category, const char *fmt, ...);

#ifdef __cplusplus
}
#endif

#endif
