/* This file has been generated automaticaly by quorvigen-glx */

/*
	quorvi_glx - GLX Extension Loading Library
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
	  
	- Neither the name of quorvi_glx's copyright owner nor the names of its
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

#ifndef _QUORVI_GLX_H_
#define _QUORVI_GLX_H_

#ifdef GLX_GLXEXT_PROTOTYPES
#error "quorvi_glx.h: GLX_GLXEXT_PROTOTYPES is defined: the extension header would declare the entry points as functions, whose names quorvi_glx.h gives its pointers; leave it undefined where quorvi_glx.h is included"
#endif

#include <GL/glx.h>
#include <GL/glxext.h>

#ifdef __cplusplus
extern "C" {
#endif


/* GLX_ARB_create_context */
extern GLXContext ( *quorvi_glx_glXCreateContextAttribsARB)(Display *dpy, GLXFBConfig config, GLXContext share_context, Bool direct, const int *attrib_list);
#define glXCreateContextAttribsARB quorvi_glx_glXCreateContextAttribsARB

/* GLX_MESA_query_renderer */
extern Bool ( *quorvi_glx_glXQueryCurrentRendererIntegerMESA)(int attribute, unsigned int *value);
#define glXQueryCurrentRendererIntegerMESA quorvi_glx_glXQueryCurrentRendererIntegerMESA
extern const	char* ( *quorvi_glx_glXQueryCurrentRendererStringMESA)(int attribute);
#define glXQueryCurrentRendererStringMESA quorvi_glx_glXQueryCurrentRendererStringMESA

/* GLX_AMD_gpu_association */
extern unsigned	int ( *quorvi_glx_glXGetGPUIDsAMD)(unsigned int maxCount, unsigned int *ids);
#define glXGetGPUIDsAMD quorvi_glx_glXGetGPUIDsAMD
extern void ( *quorvi_glx_glXBlitContextFramebufferAMD)(GLXContext dstCtx, GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter);
#define glXBlitContextFramebufferAMD quorvi_glx_glXBlitContextFramebufferAMD


#ifdef __cplusplus
}
#endif

#endif
