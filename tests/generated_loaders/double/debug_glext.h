/*
 * A small GL extension header that serves both as input to the loader generator and as the glext.h
 * that the built program includes. Blocks are skipped whole when their macro is already defined,
 * and their prototypes appear only under GL_GLEXT_PROTOTYPES. Later blocks lean on earlier ones,
 * as GLchar from 2.0 is used by 4.3 and GLuint64 from 3.2 by the bindless block, so their order
 * matters. Base types such as GLenum and GLuint are used but not defined here and must be declared
 * first.
 */
#ifndef __debug_glext_h_
#define __debug_glext_h_

/*
** The blocks the debug form's check needs, in today's layout: an argument
** of every kind the report formats (GLenum, signed and unsigned integers of
** 32 and 64 bits, GLbitfield, GLboolean, float, double, pointers, a string,
** a function pointer), results of several types, an entry point with no
** argument, and one token known by a suffixed name only.
*/

#ifndef APIENTRY
#define APIENTRY
#endif
#ifndef APIENTRYP
/* Carries the star of a function pointer type, so that (APIENTRYP NAME) reads as (APIENTRY *
   NAME). */
#define APIENTRYP APIENTRY *
#endif
#ifndef GLAPI
#define GLAPI extern
#endif

#include <stddef.h>
#include <stdint.h>

#ifndef GL_ARB_vertex_buffer_object
#define GL_ARB_vertex_buffer_object 1
typedef ptrdiff_t GLsizeiptrARB;
/* Same value as GL_ARRAY_BUFFER below: the check passes this suffixed name and expects the report
   to show the plain one. */
#define GL_ARRAY_BUFFER_ARB               0x8892
#define GL_STATIC_DRAW_ARB                0x88E4
#endif /* GL_ARB_vertex_buffer_object */

#ifndef GL_VERSION_1_5
#define GL_VERSION_1_5 1
/* Signed, so a size of -1 is reported as -1 and not as a huge number. */
typedef ptrdiff_t GLsizeiptr;
#define GL_ARRAY_BUFFER                   0x8892
#define GL_STATIC_DRAW                    0x88E4
#define GL_WRITE_ONLY                     0x88B9
typedef void (APIENTRYP PFNGLBINDBUFFERPROC) (GLenum target, GLuint buffer);
typedef void (APIENTRYP PFNGLBUFFERDATAPROC) (GLenum target, GLsizeiptr size, const void *data, GLenum usage);
typedef void *(APIENTRYP PFNGLMAPBUFFERPROC) (GLenum target, GLenum access);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glBindBuffer (GLenum target, GLuint buffer);
GLAPI void APIENTRY glBufferData (GLenum target, GLsizeiptr size, const void *data, GLenum usage);
GLAPI void *APIENTRY glMapBuffer (GLenum target, GLenum access);
#endif
#endif /* GL_VERSION_1_5 */

#ifndef GL_VERSION_2_0
#define GL_VERSION_2_0 1
typedef char GLchar;
/* The driver double returns type + 1, so glCreateShader gives 0x8B31 for this token. */
#define GL_FRAGMENT_SHADER                0x8B30
typedef GLuint (APIENTRYP PFNGLCREATESHADERPROC) (GLenum type);
/* The name is reported as an address: the check passes 0x10, which points to no string, and
   expects the text 5, 0x10. */
typedef GLint (APIENTRYP PFNGLGETUNIFORMLOCATIONPROC) (GLuint program, const GLchar *name);
typedef void (APIENTRYP PFNGLUNIFORM4FPROC) (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLuint APIENTRY glCreateShader (GLenum type);
GLAPI GLint APIENTRY glGetUniformLocation (GLuint program, const GLchar *name);
GLAPI void APIENTRY glUniform4f (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3);
#endif
#endif /* GL_VERSION_2_0 */

#ifndef GL_VERSION_3_0
#define GL_VERSION_3_0 1
/* No token for 0x2600 is defined in this header, yet the check expects GL_NEAREST for that filter,
   so the name has to come from elsewhere. The mask is expected as hex, 0x4100. */
typedef void (APIENTRYP PFNGLBLITFRAMEBUFFERPROC) (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter);
/* The four booleans are expected as numbers, 1 and 0, not as GL_TRUE and GL_FALSE. */
typedef void (APIENTRYP PFNGLCOLORMASKIPROC) (GLuint index, GLboolean r, GLboolean g, GLboolean b, GLboolean a);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glBlitFramebuffer (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter);
GLAPI void APIENTRY glColorMaski (GLuint index, GLboolean r, GLboolean g, GLboolean b, GLboolean a);
#endif
#endif /* GL_VERSION_3_0 */

#ifndef GL_VERSION_3_2
#define GL_VERSION_3_2 1
typedef struct __GLsync *GLsync;
/* Must hold the full 64 bits: the check passes 18446744073709551615 and expects each digit back. */
typedef uint64_t GLuint64;
#define GL_SYNC_GPU_COMMANDS_COMPLETE     0x9117
typedef GLsync (APIENTRYP PFNGLFENCESYNCPROC) (GLenum condition, GLbitfield flags);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI GLsync APIENTRY glFenceSync (GLenum condition, GLbitfield flags);
#endif
#endif /* GL_VERSION_3_2 */

#ifndef GL_VERSION_4_0
#define GL_VERSION_4_0 1
typedef void (APIENTRYP PFNGLUNIFORM1DPROC) (GLint location, GLdouble x);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glUniform1d (GLint location, GLdouble x);
#endif
#endif /* GL_VERSION_4_0 */

#ifndef GL_VERSION_4_3
#define GL_VERSION_4_3 1
typedef void (APIENTRY  *GLDEBUGPROC)(GLenum source,GLenum type,GLuint id,GLenum severity,GLsizei length,const GLchar *message,const void *userParam);
typedef void (APIENTRYP PFNGLDEBUGMESSAGECALLBACKPROC) (GLDEBUGPROC callback, const void *userParam);
/* With no parameters, the argument text given to the callbacks is expected to be empty. */
typedef void (APIENTRYP PFNGLPOPDEBUGGROUPPROC) (void);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glDebugMessageCallback (GLDEBUGPROC callback, const void *userParam);
GLAPI void APIENTRY glPopDebugGroup (void);
#endif
#endif /* GL_VERSION_4_3 */

#ifndef GL_ARB_bindless_texture
#define GL_ARB_bindless_texture 1
/* The value of this token is 5135 in decimal. The check passes it as the GLuint64 handle below and
   expects 5135, since names are only for GLenum arguments. */
#define GL_UNSIGNED_INT64_ARB             0x140F
typedef void (APIENTRYP PFNGLUNIFORMHANDLEUI64ARBPROC) (GLint location, GLuint64 value);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glUniformHandleui64ARB (GLint location, GLuint64 value);
#endif
#endif /* GL_ARB_bindless_texture */

#endif
