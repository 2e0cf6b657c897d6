/* A part of the program that never includes the loader's header: a static
   library or an object built against the GL library as its own headers
   declare it, calling the library's functions by their own names. The test compiles it
   twice, as CALLER_NAME=bufferFromLibrary into an archive and as
   CALLER_NAME=bufferFromObject into a plain object, since the linker pulls
   in an archive's member and takes an object's references differently; with
   CALLER_GLES against the GL ES library. Were any of these names one of the
   loader's, the linker would bind the call to the loader's pointer
   variable, and the call would jump into data. */
#ifdef CALLER_GLES
#include <GLES2/gl2.h>
#else
/* The extension header's prototypes, glGenBuffers among them, are what a
   library that links libGL itself compiles with. */
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#endif

#ifndef CALLER_NAME
#error "CALLER_NAME names the function this build defines"
#endif

/* A new buffer, bound once so that it exists as a buffer object, and the
   colour buffer cleared on GL ES; 0 when the driver gave no name. */
unsigned CALLER_NAME(void);

unsigned CALLER_NAME(void)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
#ifdef CALLER_GLES
    glClear(GL_COLOR_BUFFER_BIT);
#endif
    return buffer;
}
