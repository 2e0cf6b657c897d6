/*
 * One WGL extension block followed by two GL ES blocks, so a single header holds both WINAPI and
 * GL_APICALL declarations.
 */
#ifndef WGL_ARB_a
#define WGL_ARB_a 1
#ifdef WGL_WGLEXT_PROTOTYPES
extern BOOL WINAPI wglA (HDC hDC);
#endif /* WGL_WGLEXT_PROTOTYPES */
typedef BOOL (WINAPI * PFNWGLAPROC) (HDC hDC);
#endif /* WGL_ARB_a */

#ifndef GL_OES_b
/* Here the typedef precedes the guarded prototype, the reverse of the WGL block. */
#define GL_OES_b 1
typedef void (GL_APIENTRYP PFNGLBOESPROC) (GLint x);
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL void GL_APIENTRY glBOES (GLint x);
#endif
#endif /* GL_OES_b */

#ifndef GL_OES_c
#define GL_OES_c 1
typedef void (GL_APIENTRYP PFNGLCOESPROC) (GLint x);
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL void GL_APIENTRY glCOES (GLint x);
#endif
#endif /* GL_OES_c */
