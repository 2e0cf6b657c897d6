/* This file has been generated automaticaly by quorvi */

/*
	quorvi_egl - EGL Extension Loading Library
	Copyright (c) 2026, the quorvi project authors
	All rights reserved. 
	
	Redistribution and use in source and binary forms, with or without
	modification, are permitted provided that the following conditions
	are met:
	
	- Redistributions of source code must retain the above copyright notice,
	  this list of conditions and the following disclaimer.
	  
	- Redistributions in binary form must reproduce the above copyright
	  notice, this list of conditions and the following disclaimer in the
	  documentation and/or other materials provided with the distribution.
	  
	- Neither the name of quorvi_egl's copyright owner nor the names of its
	  contributors may be used to endorse or promote products derived from
	  this software without specific prior written permission.
	  
	THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS
	"AS IS" AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT
	LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR
	A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT
	OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,
	SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT
	LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE,
	DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY
	THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING 
	NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS
	SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.
	
	Contact info:
	email: quorvi@example.org web: https://example.org/quorvi
*/

/* Some parts are */

/*
** License Applicability. Except to the extent portions of this file are
** made subject to an alternative license as permitted in the SGI Free
** Software License B, Version 1.1 (the "License"), the contents of this
** file are subject only to the provisions of the License. You may not use
** this file except in compliance with the License. You may obtain a copy
** of the License at Silicon Graphics, Inc., attn: Legal Services, 1600
** Amphitheatre Parkway, Mountain View, CA 94043-1351, or at:
** 
** http://oss.sgi.com/projects/FreeB
** 
** Note that, as provided in the License, the Software is distributed on an
** "AS IS" basis, with ALL EXPRESS AND IMPLIED WARRANTIES AND CONDITIONS
** DISCLAIMED, INCLUDING, WITHOUT LIMITATION, ANY IMPLIED WARRANTIES AND
** CONDITIONS OF MERCHANTABILITY, SATISFACTORY QUALITY, FITNESS FOR A
** PARTICULAR PURPOSE, AND NON-INFRINGEMENT.
** 
** Original Code. The Original Code is: OpenGL Sample Implementation,
** Version 1.2.1, released January 26, 2000, developed by Silicon Graphics,
** Inc. The Original Code is Copyright (c) 1991-2004 Silicon Graphics, Inc.
** Copyright in any portions created by third parties is as indicated
** elsewhere herein. All Rights Reserved.
** 
** Additional Notice Provisions: This software was created using the
** OpenGL(R) version 1.2.1 Sample Implementation published by SGI, but has
** not been independently verified as being compliant with the OpenGL(R)
** version 1.2.1 Specification.
*/	

#ifndef QUORVI_EGL_PROBE_H
#define QUORVI_EGL_PROBE_H

#include "quorvi_egl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Called in place of an entry point of a block that the current context
   lacks, with the names of the entry point and of its block. */
typedef void (*quorvi_egl_missing_handler)(const char *function, const char *block);

/* With the context current, and before the first call of a wanted entry
   point: reads the context's version and extensions, sets the flag of every
   wanted block and points each entry point of a block the context lacks at a
   stub that calls the missing handler. Returns the number of wanted blocks the
   context lacks, or -1 without a current context (nothing is changed then).
   Called again, after another context was made current, it puts every wanted
   pointer back to its lazy stub first. */
int quorvi_egl_probe(void);

/* Returns the handler in place before; NULL restores the default, which
   logs the call through SDL_LogError and calls abort(). */
quorvi_egl_missing_handler quorvi_egl_set_missing_handler(quorvi_egl_missing_handler handler);

/* 1 when the current context offers the block, 0 when it lacks it. */
extern int QUORVI_EGL_EGL_KHR_fence_sync;
extern int QUORVI_EGL_EGL_ANDROID_native_fence_sync;

/* Every wanted pointer and flag: a program that keeps several contexts saves
   the set of each after its quorvi_egl_probe() and restores it after
   SDL_GL_MakeCurrent. */
typedef struct quorvi_egl_pointers {
	int probed; /* saved after a successful quorvi_egl_probe() */

	/* EGL_KHR_fence_sync */
	int QUORVI_EGL_EGL_KHR_fence_sync;
	EGLSyncKHR (EGLAPIENTRY *eglCreateSyncKHR)(EGLDisplay dpy, EGLenum type, const EGLint *attrib_list);
	EGLBoolean (EGLAPIENTRY *eglDestroySyncKHR)(EGLDisplay dpy, EGLSyncKHR sync);
	EGLint (EGLAPIENTRY *eglClientWaitSyncKHR)(EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);
	EGLBoolean (EGLAPIENTRY *eglGetSyncAttribKHR)(EGLDisplay dpy, EGLSyncKHR sync, EGLint attribute, EGLint *value);

	/* EGL_ANDROID_native_fence_sync */
	int QUORVI_EGL_EGL_ANDROID_native_fence_sync;
	EGLint (EGLAPIENTRY *eglDupNativeFenceFDANDROID)(EGLDisplay dpy, EGLSyncKHR sync);
} quorvi_egl_pointers;

void quorvi_egl_save_pointers(quorvi_egl_pointers *out);
void quorvi_egl_restore_pointers(const quorvi_egl_pointers *in);

#ifdef __cplusplus
}
#endif

#endif
