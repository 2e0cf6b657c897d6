/*
 * Declares a small subset of OpenGL ES in blocks, one per core version or extension, each skipped
 * when its own macro is already defined. Function pointer types come with the block, while direct
 * prototypes need GL_GLEXT_PROTOTYPES as well. The GL scalar types and calling-convention macros
 * must be defined beforehand.
 */
#ifndef GL_ES_VERSION_2_0
#define GL_ES_VERSION_2_0 1
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL void GL_APIENTRY glActiveTexture (GLenum texture);
GL_APICALL const	GLubyte* GL_APIENTRY glGetString (GLenum name);
GL_APICALL void GL_APIENTRY glUniform4fv (GLint location, GLsizei count, const GLfloat *value);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (GL_APIENTRYP PFNGLACTIVETEXTUREPROC) (GLenum texture);
typedef const	GLubyte* (GL_APIENTRYP PFNGLGETSTRINGPROC) (GLenum name);
typedef void (GL_APIENTRYP PFNGLUNIFORM4FVPROC) (GLint location, GLsizei count, const GLfloat *value);
#endif

#ifndef GL_ES_VERSION_3_0
#define GL_ES_VERSION_3_0 1
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL GLvoid* GL_APIENTRY glMapBufferRange (GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLvoid* (GL_APIENTRYP PFNGLMAPBUFFERRANGEPROC) (GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
#endif

#ifndef GL_OES_mapbuffer
#define GL_OES_mapbuffer 1
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL GLvoid* GL_APIENTRY glMapBufferOES (GLenum target, GLenum access);
GL_APICALL GLboolean GL_APIENTRY glUnmapBufferOES (GLenum target);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLvoid* (GL_APIENTRYP PFNGLMAPBUFFEROESPROC) (GLenum target, GLenum access);
typedef GLboolean (GL_APIENTRYP PFNGLUNMAPBUFFEROESPROC) (GLenum target);
#endif

#ifndef GL_OES_depth24
/* The extension adds no functions here, so its block holds just the macro that marks it as
   declared. */
#define GL_OES_depth24 1
#endif

