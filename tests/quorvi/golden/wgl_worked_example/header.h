/*
 * Declares the functions of one WGL extension: the pointer types are there for each includer, the
 * linkable prototypes only when WGL_WGLEXT_PROTOTYPES is defined.
 */
#ifndef WGL_EXT_frame_marker
#define WGL_EXT_frame_marker 1
#ifdef WGL_WGLEXT_PROTOTYPES
extern BOOL WINAPI wglSetFrameMarkerEXT (HDC, int);
extern const char * WINAPI wglGetFrameMarkerNameEXT (int);
extern VOID WINAPI wglClearFrameMarkersEXT (HDC);
#endif /* WGL_WGLEXT_PROTOTYPES */
typedef BOOL (WINAPI * PFNWGLSETFRAMEMARKEREXTPROC) (HDC hDC, int iMarker);
typedef const char * (WINAPI * PFNWGLGETFRAMEMARKERNAMEEXTPROC) (int iMarker);
typedef VOID (WINAPI * PFNWGLCLEARFRAMEMARKERSEXTPROC) (HDC hDC);
#endif
