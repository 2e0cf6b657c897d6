/*
 * Declares one extension's two entry points.
 */
#ifndef GL_EXT_sample_weight
#define GL_EXT_sample_weight 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glSampleWeightfvEXT (GLenum, const GLfloat *);
GLAPI GLfloat APIENTRY glGetSampleWeightEXT (void);
#endif /* GL_GLEXT_PROTOTYPES */
/* Only this typedef names the parameters, with the names the generated stub uses. */
typedef void (APIENTRY * PFNGLSAMPLEWEIGHTFVEXTPROC) (GLenum target, const GLfloat *weights);
typedef GLfloat (APIENTRY * PFNGLGETSAMPLEWEIGHTEXTPROC) (void);
#endif
