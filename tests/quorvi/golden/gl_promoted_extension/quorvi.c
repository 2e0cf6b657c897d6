/* This file has been generated automaticaly by quorvi */

/*
	quorvi - OpenGL Extension Loading Library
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
	  
	- Neither the name of quorvi's copyright owner nor the names of its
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

#include "quorvi.h"

#include <assert.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*quorvi_proc)(void);

static quorvi_proc quorvi_lookup(const char *name)
{
#if SDL_MAJOR_VERSION >= 3
	return (quorvi_proc)SDL_GL_GetProcAddress(name);
#else
	void *address = SDL_GL_GetProcAddress(name);
	quorvi_proc proc;
	memcpy(&proc, &address, sizeof proc);
	return proc;
#endif
}


/* GL_VERSION_4_3 */
static void APIENTRY quorvi_init_glDebugMessageInsert(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length, const GLchar *buf)
{
	if (quorvi_glDebugMessageInsert == quorvi_init_glDebugMessageInsert) {
		quorvi_glDebugMessageInsert = (void (APIENTRY *)(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length, const GLchar *buf))quorvi_lookup("glDebugMessageInsert");
		assert(quorvi_glDebugMessageInsert != NULL);
	}
	quorvi_glDebugMessageInsert(source, type, id, severity, length, buf);
}

static GLuint APIENTRY quorvi_init_glGetDebugMessageLog(GLuint count, GLsizei bufSize, GLenum *sources, GLenum *types, GLuint *ids, GLenum *severities, GLsizei *lengths, GLchar *messageLog)
{
	if (quorvi_glGetDebugMessageLog == quorvi_init_glGetDebugMessageLog) {
		quorvi_glGetDebugMessageLog = (GLuint (APIENTRY *)(GLuint count, GLsizei bufSize, GLenum *sources, GLenum *types, GLuint *ids, GLenum *severities, GLsizei *lengths, GLchar *messageLog))quorvi_lookup("glGetDebugMessageLog");
		assert(quorvi_glGetDebugMessageLog != NULL);
	}
	return quorvi_glGetDebugMessageLog(count, bufSize, sources, types, ids, severities, lengths, messageLog);
}


/* GL_KHR_debug */



/* GL_VERSION_4_3 */
void (APIENTRY *quorvi_glDebugMessageInsert)(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length, const GLchar *buf) = quorvi_init_glDebugMessageInsert;
GLuint (APIENTRY *quorvi_glGetDebugMessageLog)(GLuint count, GLsizei bufSize, GLenum *sources, GLenum *types, GLuint *ids, GLenum *severities, GLsizei *lengths, GLchar *messageLog) = quorvi_init_glGetDebugMessageLog;

/* GL_KHR_debug */
#ifdef __cplusplus
}
#endif

