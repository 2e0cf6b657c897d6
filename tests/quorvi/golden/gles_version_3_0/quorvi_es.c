/* This file has been generated automaticaly by quorvi */

/*
	quorvi_es - OpenGL ES Extension Loading Library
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
	  
	- Neither the name of quorvi_es's copyright owner nor the names of its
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

#include "quorvi_es.h"

#include <assert.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*quorvi_es_proc)(void);

static quorvi_es_proc quorvi_es_lookup(const char *name)
{
#if SDL_MAJOR_VERSION >= 3
	return (quorvi_es_proc)SDL_GL_GetProcAddress(name);
#else
	void *address = SDL_GL_GetProcAddress(name);
	quorvi_es_proc proc;
	memcpy(&proc, &address, sizeof proc);
	return proc;
#endif
}


/* GL_ES_VERSION_2_0 */
static void GL_APIENTRY quorvi_es_init_glActiveTexture(GLenum texture)
{
	if (quorvi_es_glActiveTexture == quorvi_es_init_glActiveTexture) {
		quorvi_es_glActiveTexture = (void (GL_APIENTRY *)(GLenum texture))quorvi_es_lookup("glActiveTexture");
		assert(quorvi_es_glActiveTexture != NULL);
	}
	quorvi_es_glActiveTexture(texture);
}

static const	GLubyte* GL_APIENTRY quorvi_es_init_glGetString(GLenum name)
{
	if (quorvi_es_glGetString == quorvi_es_init_glGetString) {
		quorvi_es_glGetString = (const	GLubyte* (GL_APIENTRY *)(GLenum name))quorvi_es_lookup("glGetString");
		assert(quorvi_es_glGetString != NULL);
	}
	return quorvi_es_glGetString(name);
}

static void GL_APIENTRY quorvi_es_init_glUniform4fv(GLint location, GLsizei count, const GLfloat *value)
{
	if (quorvi_es_glUniform4fv == quorvi_es_init_glUniform4fv) {
		quorvi_es_glUniform4fv = (void (GL_APIENTRY *)(GLint location, GLsizei count, const GLfloat *value))quorvi_es_lookup("glUniform4fv");
		assert(quorvi_es_glUniform4fv != NULL);
	}
	quorvi_es_glUniform4fv(location, count, value);
}


/* GL_ES_VERSION_3_0 */
static GLvoid* GL_APIENTRY quorvi_es_init_glMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access)
{
	if (quorvi_es_glMapBufferRange == quorvi_es_init_glMapBufferRange) {
		quorvi_es_glMapBufferRange = (GLvoid* (GL_APIENTRY *)(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access))quorvi_es_lookup("glMapBufferRange");
		assert(quorvi_es_glMapBufferRange != NULL);
	}
	return quorvi_es_glMapBufferRange(target, offset, length, access);
}


/* GL_OES_mapbuffer */
static GLvoid* GL_APIENTRY quorvi_es_init_glMapBufferOES(GLenum target, GLenum access)
{
	if (quorvi_es_glMapBufferOES == quorvi_es_init_glMapBufferOES) {
		quorvi_es_glMapBufferOES = (GLvoid* (GL_APIENTRY *)(GLenum target, GLenum access))quorvi_es_lookup("glMapBufferOES");
		assert(quorvi_es_glMapBufferOES != NULL);
	}
	return quorvi_es_glMapBufferOES(target, access);
}

static GLboolean GL_APIENTRY quorvi_es_init_glUnmapBufferOES(GLenum target)
{
	if (quorvi_es_glUnmapBufferOES == quorvi_es_init_glUnmapBufferOES) {
		quorvi_es_glUnmapBufferOES = (GLboolean (GL_APIENTRY *)(GLenum target))quorvi_es_lookup("glUnmapBufferOES");
		assert(quorvi_es_glUnmapBufferOES != NULL);
	}
	return quorvi_es_glUnmapBufferOES(target);
}


/* GL_OES_depth24 */



/* GL_ES_VERSION_2_0 */
void (GL_APIENTRY *quorvi_es_glActiveTexture)(GLenum texture) = quorvi_es_init_glActiveTexture;
const	GLubyte* (GL_APIENTRY *quorvi_es_glGetString)(GLenum name) = quorvi_es_init_glGetString;
void (GL_APIENTRY *quorvi_es_glUniform4fv)(GLint location, GLsizei count, const GLfloat *value) = quorvi_es_init_glUniform4fv;

/* GL_ES_VERSION_3_0 */
GLvoid* (GL_APIENTRY *quorvi_es_glMapBufferRange)(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) = quorvi_es_init_glMapBufferRange;

/* GL_OES_mapbuffer */
GLvoid* (GL_APIENTRY *quorvi_es_glMapBufferOES)(GLenum target, GLenum access) = quorvi_es_init_glMapBufferOES;
GLboolean (GL_APIENTRY *quorvi_es_glUnmapBufferOES)(GLenum target) = quorvi_es_init_glUnmapBufferOES;

/* GL_OES_depth24 */
#ifdef __cplusplus
}
#endif

