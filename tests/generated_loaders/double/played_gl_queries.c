#include "played_gl_queries.h"

#include "played_context.h"

const GLubyte *APIENTRY playedGetString(GLenum name)
{
    return (const GLubyte *)playedString(name);
}

void APIENTRY playedGetIntegerv(GLenum name, GLint *data)
{
    int value;
    if (playedInteger(name, &value))
        *data = value;
}

const GLubyte *APIENTRY playedGetStringi(GLenum name, GLuint index)
{
    return (const GLubyte *)playedListed(name, index);
}
