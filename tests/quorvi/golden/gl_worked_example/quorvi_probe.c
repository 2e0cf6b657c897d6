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

#include "quorvi_probe.h"

#include <stdlib.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

struct quorvi_block {
	const char *name;
	int major, minor; /* a version block's version, 0 for an extension */
	int *flag;
	void (*lack)(void); /* points its entry points at their missing stubs */
};

static void quorvi_default_missing(const char *function, const char *block)
{
	SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "quorvi: %s called, but the current context lacks %s",
		function, block);
	abort();
}

static quorvi_missing_handler quorvi_handler = quorvi_default_missing;

/* Set by the first successful quorvi_probe(), which keeps the lazy stubs in quorvi_lazy. */
static int quorvi_probed;
static quorvi_pointers quorvi_lazy;

quorvi_missing_handler quorvi_set_missing_handler(quorvi_missing_handler handler)
{
	quorvi_missing_handler previous = quorvi_handler;
	quorvi_handler = handler != NULL ? handler : quorvi_default_missing;
	return previous;
}

#include <stddef.h>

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


/* GL_EXT_sample_weight */
int QUORVI_GL_EXT_sample_weight = 0;

static void APIENTRY quorvi_missing_glSampleWeightfvEXT(GLenum target, const GLfloat *weights)
{
	(void)target;
	(void)weights;
	quorvi_handler("glSampleWeightfvEXT", "GL_EXT_sample_weight");
}

static GLfloat APIENTRY quorvi_missing_glGetSampleWeightEXT(void)
{
	quorvi_handler("glGetSampleWeightEXT", "GL_EXT_sample_weight");
	return (GLfloat)0;
}

static void quorvi_lack_GL_EXT_sample_weight(void)
{
	glSampleWeightfvEXT = quorvi_missing_glSampleWeightfvEXT;
	glGetSampleWeightEXT = quorvi_missing_glGetSampleWeightEXT;
}

static const struct quorvi_block quorvi_blocks[] = {
	{"GL_EXT_sample_weight", 0, 0, &QUORVI_GL_EXT_sample_weight, quorvi_lack_GL_EXT_sample_weight},
	{NULL, 0, 0, NULL, NULL}
};

/* Each pointer of the set: where it is, and where the set keeps it. */
static void *const quorvi_slots[] = {
	&glSampleWeightfvEXT,
	&glGetSampleWeightEXT,
	NULL
};
static const size_t quorvi_offsets[] = {
	offsetof(quorvi_pointers, glSampleWeightfvEXT),
	offsetof(quorvi_pointers, glGetSampleWeightEXT),
	0
};

void quorvi_save_pointers(quorvi_pointers *out)
{
	size_t i;
	out->probed = quorvi_probed;
	out->QUORVI_GL_EXT_sample_weight = QUORVI_GL_EXT_sample_weight;
	for (i = 0; quorvi_slots[i] != NULL; ++i)
		memcpy((char *)out + quorvi_offsets[i], quorvi_slots[i], sizeof(quorvi_proc));
}

void quorvi_restore_pointers(const quorvi_pointers *in)
{
	size_t i;
	QUORVI_GL_EXT_sample_weight = in->QUORVI_GL_EXT_sample_weight;
	for (i = 0; quorvi_slots[i] != NULL; ++i)
		memcpy(quorvi_slots[i], (const char *)in + quorvi_offsets[i], sizeof(quorvi_proc));
}

/* The wanted block of this name, from the table sorted by name, or NULL. */
static const struct quorvi_block *quorvi_find_block(const char *name, size_t length)
{
	size_t low = 0;
	size_t high = sizeof quorvi_blocks / sizeof quorvi_blocks[0] - 1;
	while (low < high) {
		size_t middle = low + (high - low) / 2;
		const char *candidate = quorvi_blocks[middle].name;
		int order = strncmp(candidate, name, length);
		if (order == 0)
			order = candidate[length] != '\0';
		if (order == 0)
			return &quorvi_blocks[middle];
		if (order < 0)
			low = middle + 1;
		else
			high = middle;
	}
	return NULL;
}

/* An extension the context lists: its block, if wanted, is offered. */
static void quorvi_mark_listed(const char *name, size_t length)
{
	const struct quorvi_block *block = quorvi_find_block(name, length);
	if (block != NULL && block->major == 0)
		*block->flag = 1;
}

/* Extension names separated by blanks. */
static void quorvi_mark_list(const char *list)
{
	if (list == NULL)
		return;
	list += strspn(list, " ");
	while (*list != '\0') {
		size_t length = strcspn(list, " ");
		quorvi_mark_listed(list, length);
		list += length;
		list += strspn(list, " ");
	}
}

typedef const GLubyte *(APIENTRY *quorvi_get_string_proc)(GLenum name);
typedef const GLubyte *(APIENTRY *quorvi_get_stringi_proc)(GLenum name, GLuint index);
typedef void (APIENTRY *quorvi_get_integerv_proc)(GLenum name, GLint *data);

static int quorvi_read_number(const char **text)
{
	int number = 0;
	for (; **text >= '0' && **text <= '9'; ++*text) {
		if (number < 10000)
			number = number * 10 + (**text - '0');
	}
	return number;
}

static int quorvi_read_version(int *major, int *minor)
{
	quorvi_get_string_proc get_string = (quorvi_get_string_proc)quorvi_lookup("glGetString");
	const char *text = get_string != NULL ? (const char *)get_string(GL_VERSION) : NULL;
	if (text == NULL)
		return 0;
	if (strncmp(text, "OpenGL ES", 9) == 0)
		return 1;
	text += strcspn(text, "0123456789");
	*major = quorvi_read_number(&text);
	if (*text == '.') {
		++text;
		*minor = quorvi_read_number(&text);
	}
	return 1;
}

static void quorvi_list_extensions(int major)
{
	quorvi_get_stringi_proc get_stringi = (quorvi_get_stringi_proc)quorvi_lookup("glGetStringi");
	quorvi_get_integerv_proc get_integerv = (quorvi_get_integerv_proc)quorvi_lookup("glGetIntegerv");
	if (major >= 3 && get_stringi != NULL && get_integerv != NULL) {
		GLint count = 0;
		GLint i;
		get_integerv(0x821D /* GL_NUM_EXTENSIONS */, &count);
		for (i = 0; i < count; ++i) {
			const char *name = (const char *)get_stringi(GL_EXTENSIONS, (GLuint)i);
			if (name != NULL)
				quorvi_mark_listed(name, strlen(name));
		}
	} else {
		quorvi_get_string_proc get_string = (quorvi_get_string_proc)quorvi_lookup("glGetString");
		if (get_string != NULL)
			quorvi_mark_list((const char *)get_string(GL_EXTENSIONS));
	}
}

int quorvi_probe(void)
{
	const struct quorvi_block *block;
	int major = 0;
	int minor = 0;
	int lacking = 0;
	if (!quorvi_read_version(&major, &minor))
		return -1;
	if (quorvi_probed)
		quorvi_restore_pointers(&quorvi_lazy);
	else
		quorvi_save_pointers(&quorvi_lazy);
	quorvi_probed = 1;
	for (block = quorvi_blocks; block->name != NULL; ++block)
		*block->flag = block->major > 0 &&
			(major > block->major || (major == block->major && minor >= block->minor));
	quorvi_list_extensions(major);
	for (block = quorvi_blocks; block->name != NULL; ++block) {
		if (!*block->flag) {
			block->lack();
			++lacking;
		}
	}
	return lacking;
}

#ifdef __cplusplus
}
#endif
