/*
 * Declares the GL blocks of the check as constants, function pointer types and, when
 * GL_GLEXT_PROTOTYPES is defined, prototypes. A block is skipped when the macro of its name is
 * already defined, so it can follow a gl.h that declares some of them. Basic types such as GLenum
 * and GLuint are not declared here and must come from that earlier header. The macros tell what is
 * declared at compile time, not what a context offers.
 */
#ifndef __probe_glext_h_
#define __probe_glext_h_

/*
** The blocks the probe companion's check needs, in the registry's classic
** layout: version blocks from 1.4 on (Mesa's gl.h declares 1.2 and 1.3
** itself), two extensions with entry points and one without, and entry
** points returning nothing, a value, a pointer and a GLsync. Pointer
** returns are spelt as quorvi-classic writes them.
*/

#ifndef APIENTRY
#define APIENTRY
#endif
#ifndef APIENTRYP
/* Puts the calling convention inside the pointer type. Under Windows it must match the function
   pointed to, or caller and callee disagree on who pops the arguments. */
#define APIENTRYP APIENTRY *
#endif
#ifndef GLAPI
#define GLAPI extern
#endif

#include <stddef.h>
#include <stdint.h>

/* The types of the later versions, before the blocks that use them. */
#ifndef GL_VERSION_1_5
typedef ptrdiff_t GLintptr;
/* Both types have the width of a pointer, so they take 4 bytes in a 32-bit build and 8 in a 64-bit
   one. */
typedef ptrdiff_t GLsizeiptr;
#endif

#ifndef GL_VERSION_2_0
typedef char GLchar;
#endif

#ifndef GL_VERSION_3_2
/* These guards test the same macros that the blocks below define, so the types have to stay above
   the blocks; further down they would be skipped. */
typedef int64_t GLint64;
/* Stays 64 bits wide in 32-bit builds too, where glClientWaitSync's timeout takes two stack slots. */
typedef uint64_t GLuint64;
/* The struct is never completed here, so a GLsync can be passed on and compared with NULL but not
   looked into. */
typedef struct __GLsync *GLsync;
#endif

#ifndef GL_VERSION_1_4
#define GL_VERSION_1_4 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glBlendFuncSeparate (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (APIENTRYP PFNGLBLENDFUNCSEPARATEPROC) (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha);
#endif

#ifndef GL_VERSION_1_5
#define GL_VERSION_1_5 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLboolean APIENTRY glIsBuffer (GLuint buffer);
GLAPI GLvoid* APIENTRY glMapBuffer (GLenum target, GLenum access);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLboolean (APIENTRYP PFNGLISBUFFERPROC) (GLuint buffer);
typedef GLvoid* (APIENTRYP PFNGLMAPBUFFERPROC) (GLenum target, GLenum access);
#endif

#ifndef GL_VERSION_2_0
#define GL_VERSION_2_0 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLuint APIENTRY glCreateProgram (void);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLuint (APIENTRYP PFNGLCREATEPROGRAMPROC) (void);
#endif

#ifndef GL_VERSION_2_1
#define GL_VERSION_2_1 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glUniformMatrix2x3fv (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (APIENTRYP PFNGLUNIFORMMATRIX2X3FVPROC) (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
#endif

#ifndef GL_VERSION_3_0
#define GL_VERSION_3_0 1
#ifdef GL_GLEXT_PROTOTYPES
/* The tab after const is part of the spelling that the typedef below shares. */
GLAPI const	GLubyte* APIENTRY glGetStringi (GLenum name, GLuint index);
GLAPI GLenum APIENTRY glCheckFramebufferStatus (GLenum target);
#endif /* GL_GLEXT_PROTOTYPES */
typedef const	GLubyte* (APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index);
typedef GLenum (APIENTRYP PFNGLCHECKFRAMEBUFFERSTATUSPROC) (GLenum target);
#endif

#ifndef GL_VERSION_3_2
#define GL_VERSION_3_2 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLsync APIENTRY glFenceSync (GLenum condition, GLbitfield flags);
GLAPI GLenum APIENTRY glClientWaitSync (GLsync sync, GLbitfield flags, GLuint64 timeout);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLsync (APIENTRYP PFNGLFENCESYNCPROC) (GLenum condition, GLbitfield flags);
typedef GLenum (APIENTRYP PFNGLCLIENTWAITSYNCPROC) (GLsync sync, GLbitfield flags, GLuint64 timeout);
#endif

#ifndef GL_VERSION_4_6
#define GL_VERSION_4_6 1
#ifdef GL_GLEXT_PROTOTYPES
/* GLintptr comes from the type section above, not from this block. */
GLAPI void APIENTRY glMultiDrawArraysIndirectCount (GLenum mode, const void *indirect, GLintptr drawcount, GLsizei maxdrawcount, GLsizei stride);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (APIENTRYP PFNGLMULTIDRAWARRAYSINDIRECTCOUNTPROC) (GLenum mode, const void *indirect, GLintptr drawcount, GLsizei maxdrawcount, GLsizei stride);
#endif

#ifndef GL_ARB_texture_non_power_of_two
/* With no entry points there is no pointer to set: for this block a probe has just a flag to give. */
#define GL_ARB_texture_non_power_of_two 1
#endif

#ifndef GL_ARB_vertex_buffer_object
#define GL_ARB_vertex_buffer_object 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glBindBufferARB (GLenum target, GLuint buffer);
GLAPI GLboolean APIENTRY glIsBufferARB (GLuint buffer);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (APIENTRYP PFNGLBINDBUFFERARBPROC) (GLenum target, GLuint buffer);
typedef GLboolean (APIENTRYP PFNGLISBUFFERARBPROC) (GLuint buffer);
#endif

#ifndef GL_NV_path_rendering
#define GL_NV_path_rendering 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLuint APIENTRY glGenPathsNV (GLsizei range);
#endif /* GL_GLEXT_PROTOTYPES */
typedef GLuint (APIENTRYP PFNGLGENPATHSNVPROC) (GLsizei range);
#endif

#endif
