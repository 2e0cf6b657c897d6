/* This file has been generated automaticaly by quorvi */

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

#include "quorvi_glx.h"

#include <assert.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*quorvi_glx_proc)(void);

static quorvi_glx_proc quorvi_glx_lookup(const char *name)
{
#if SDL_MAJOR_VERSION >= 3
	return (quorvi_glx_proc)SDL_GL_GetProcAddress(name);
#else
	void *address = SDL_GL_GetProcAddress(name);
	quorvi_glx_proc proc;
	memcpy(&proc, &address, sizeof proc);
	return proc;
#endif
}


/* GLX_VERSION_1_4 */
static __GLXextFuncPtr  quorvi_glx_init_glXGetProcAddress(const GLubyte *procName)
{
	if (quorvi_glx_glXGetProcAddress == quorvi_glx_init_glXGetProcAddress) {
		quorvi_glx_glXGetProcAddress = (__GLXextFuncPtr ( *)(const GLubyte *procName))quorvi_glx_lookup("glXGetProcAddress");
		assert(quorvi_glx_glXGetProcAddress != NULL);
	}
	return quorvi_glx_glXGetProcAddress(procName);
}


/* GLX_ARB_create_context */
static GLXContext  quorvi_glx_init_glXCreateContextAttribsARB(Display *dpy, GLXFBConfig config, GLXContext share_context, Bool direct, const int *attrib_list)
{
	if (quorvi_glx_glXCreateContextAttribsARB == quorvi_glx_init_glXCreateContextAttribsARB) {
		quorvi_glx_glXCreateContextAttribsARB = (GLXContext ( *)(Display *dpy, GLXFBConfig config, GLXContext share_context, Bool direct, const int *attrib_list))quorvi_glx_lookup("glXCreateContextAttribsARB");
		assert(quorvi_glx_glXCreateContextAttribsARB != NULL);
	}
	return quorvi_glx_glXCreateContextAttribsARB(dpy, config, share_context, direct, attrib_list);
}


/* GLX_MESA_query_renderer */
static Bool  quorvi_glx_init_glXQueryCurrentRendererIntegerMESA(int attribute, unsigned int *value)
{
	if (quorvi_glx_glXQueryCurrentRendererIntegerMESA == quorvi_glx_init_glXQueryCurrentRendererIntegerMESA) {
		quorvi_glx_glXQueryCurrentRendererIntegerMESA = (Bool ( *)(int attribute, unsigned int *value))quorvi_glx_lookup("glXQueryCurrentRendererIntegerMESA");
		assert(quorvi_glx_glXQueryCurrentRendererIntegerMESA != NULL);
	}
	return quorvi_glx_glXQueryCurrentRendererIntegerMESA(attribute, value);
}

static const	char*  quorvi_glx_init_glXQueryCurrentRendererStringMESA(int attribute)
{
	if (quorvi_glx_glXQueryCurrentRendererStringMESA == quorvi_glx_init_glXQueryCurrentRendererStringMESA) {
		quorvi_glx_glXQueryCurrentRendererStringMESA = (const	char* ( *)(int attribute))quorvi_glx_lookup("glXQueryCurrentRendererStringMESA");
		assert(quorvi_glx_glXQueryCurrentRendererStringMESA != NULL);
	}
	return quorvi_glx_glXQueryCurrentRendererStringMESA(attribute);
}

static Bool  quorvi_glx_init_glXQueryRendererIntegerMESA(Display *dpy, int screen, int renderer, int attribute, unsigned int *value)
{
	if (quorvi_glx_glXQueryRendererIntegerMESA == quorvi_glx_init_glXQueryRendererIntegerMESA) {
		quorvi_glx_glXQueryRendererIntegerMESA = (Bool ( *)(Display *dpy, int screen, int renderer, int attribute, unsigned int *value))quorvi_glx_lookup("glXQueryRendererIntegerMESA");
		assert(quorvi_glx_glXQueryRendererIntegerMESA != NULL);
	}
	return quorvi_glx_glXQueryRendererIntegerMESA(dpy, screen, renderer, attribute, value);
}

static const	char*  quorvi_glx_init_glXQueryRendererStringMESA(Display *dpy, int screen, int renderer, int attribute)
{
	if (quorvi_glx_glXQueryRendererStringMESA == quorvi_glx_init_glXQueryRendererStringMESA) {
		quorvi_glx_glXQueryRendererStringMESA = (const	char* ( *)(Display *dpy, int screen, int renderer, int attribute))quorvi_glx_lookup("glXQueryRendererStringMESA");
		assert(quorvi_glx_glXQueryRendererStringMESA != NULL);
	}
	return quorvi_glx_glXQueryRendererStringMESA(dpy, screen, renderer, attribute);
}




/* GLX_VERSION_1_4 */
__GLXextFuncPtr ( *quorvi_glx_glXGetProcAddress)(const GLubyte *procName) = quorvi_glx_init_glXGetProcAddress;

/* GLX_ARB_create_context */
GLXContext ( *quorvi_glx_glXCreateContextAttribsARB)(Display *dpy, GLXFBConfig config, GLXContext share_context, Bool direct, const int *attrib_list) = quorvi_glx_init_glXCreateContextAttribsARB;

/* GLX_MESA_query_renderer */
Bool ( *quorvi_glx_glXQueryCurrentRendererIntegerMESA)(int attribute, unsigned int *value) = quorvi_glx_init_glXQueryCurrentRendererIntegerMESA;
const	char* ( *quorvi_glx_glXQueryCurrentRendererStringMESA)(int attribute) = quorvi_glx_init_glXQueryCurrentRendererStringMESA;
Bool ( *quorvi_glx_glXQueryRendererIntegerMESA)(Display *dpy, int screen, int renderer, int attribute, unsigned int *value) = quorvi_glx_init_glXQueryRendererIntegerMESA;
const	char* ( *quorvi_glx_glXQueryRendererStringMESA)(Display *dpy, int screen, int renderer, int attribute) = quorvi_glx_init_glXQueryRendererStringMESA;
#ifdef __cplusplus
}
#endif

