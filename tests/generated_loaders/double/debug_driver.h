/* The driver of the debug form's check: SDL_GL_GetProcAddress answers the
   entry points of debug_glext.h with recording functions, and glGetError
   with one that hands out the errors queued for it; SDL_LogError records
   every message. Each call gets a number in the order of the calls. */
#ifndef DEBUG_DRIVER_H
#define DEBUG_DRIVER_H

#include "quorvi.h"

#define DEBUG_LOG_MAX 8

extern int callNumber;           /* calls so far, of the driver and of the callbacks */
extern int driverCallNumber;     /* the number of the last call of a recording function */
extern char loggedMessages[DEBUG_LOG_MAX][512];
extern int loggedCount;
extern int getErrorCalls;

/* glGetError returns these, in order, and then GL_NO_ERROR. */
void queueErrors(const GLenum *errors, int count);

/* glGetError as the program itself calls it, through SDL's lookup. */
GLenum driverGetError(void);

#endif
