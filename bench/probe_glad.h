#ifndef PROBE_GLAD_H
#define PROBE_GLAD_H

/* gladLoadGL through SDL_GL_GetProcAddress: glad's version number of the
   current context, 0 when it failed. */
int benchGladLoad(void);

#endif
