/* Stands for a glext.h newer than the copy SDL bundles (SDL_opengl_glext.h,
   under the same include guard): it has GL_EXT_mesh_shader, which SDL 2.26's
   copy lacks. Its folder goes first on the include path, so that the loader's
   #include <GL/glext.h> reads this file. */
#ifndef __gl_glext_h_
#define __gl_glext_h_ 1

#ifndef APIENTRY
#define APIENTRY
#endif
#ifndef APIENTRYP
#define APIENTRYP APIENTRY *
#endif
#ifndef GLAPI
#define GLAPI extern
#endif

#ifndef GL_EXT_mesh_shader
#define GL_EXT_mesh_shader 1
typedef void (APIENTRYP PFNGLDRAWMESHTASKSEXTPROC) (GLuint num_groups_x, GLuint num_groups_y, GLuint num_groups_z);
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glDrawMeshTasksEXT (GLuint num_groups_x, GLuint num_groups_y, GLuint num_groups_z);
#endif
#endif /* GL_EXT_mesh_shader */

#endif
