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

#include "quorvi_glx_probe.h"

#include <stdlib.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

struct quorvi_glx_block {
	const char *name;
	int major, minor; /* a version block's version, 0 for an extension */
	int *flag;
	void (*lack)(void); /* points its entry points at their missing stubs */
};

static void quorvi_glx_default_missing(const char *function, const char *block)
{
	SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "quorvi_glx: %s called, but the current context lacks %s",
		function, block);
	abort();
}

static quorvi_glx_missing_handler quorvi_glx_handler = quorvi_glx_default_missing;

/* Set by the first successful quorvi_glx_probe(), which keeps the lazy stubs in quorvi_glx_lazy. */
static int quorvi_glx_probed;
static quorvi_glx_pointers quorvi_glx_lazy;

quorvi_glx_missing_handler quorvi_glx_set_missing_handler(quorvi_glx_missing_handler handler)
{
	quorvi_glx_missing_handler previous = quorvi_glx_handler;
	quorvi_glx_handler = handler != NULL ? handler : quorvi_glx_default_missing;
	return previous;
}

#include <stddef.h>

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
int QUORVI_GLX_GLX_VERSION_1_4 = 0;

static __GLXextFuncPtr  quorvi_glx_missing_glXGetProcAddress(const GLubyte *procName)
{
	(void)procName;
	quorvi_glx_handler("glXGetProcAddress", "GLX_VERSION_1_4");
	return (__GLXextFuncPtr)0;
}

static void quorvi_glx_lack_GLX_VERSION_1_4(void)
{
	glXGetProcAddress = quorvi_glx_missing_glXGetProcAddress;
}

/* GLX_ARB_create_context */
int QUORVI_GLX_GLX_ARB_create_context = 0;

static GLXContext  quorvi_glx_missing_glXCreateContextAttribsARB(Display *dpy, GLXFBConfig config, GLXContext share_context, Bool direct, const int *attrib_list)
{
	(void)dpy;
	(void)config;
	(void)share_context;
	(void)direct;
	(void)attrib_list;
	quorvi_glx_handler("glXCreateContextAttribsARB", "GLX_ARB_create_context");
	return (GLXContext)0;
}

static void quorvi_glx_lack_GLX_ARB_create_context(void)
{
	glXCreateContextAttribsARB = quorvi_glx_missing_glXCreateContextAttribsARB;
}

/* GLX_MESA_query_renderer */
int QUORVI_GLX_GLX_MESA_query_renderer = 0;

static Bool  quorvi_glx_missing_glXQueryCurrentRendererIntegerMESA(int attribute, unsigned int *value)
{
	(void)attribute;
	(void)value;
	quorvi_glx_handler("glXQueryCurrentRendererIntegerMESA", "GLX_MESA_query_renderer");
	return (Bool)0;
}

static const	char*  quorvi_glx_missing_glXQueryCurrentRendererStringMESA(int attribute)
{
	(void)attribute;
	quorvi_glx_handler("glXQueryCurrentRendererStringMESA", "GLX_MESA_query_renderer");
	return (const	char*)0;
}

static Bool  quorvi_glx_missing_glXQueryRendererIntegerMESA(Display *dpy, int screen, int renderer, int attribute, unsigned int *value)
{
	(void)dpy;
	(void)screen;
	(void)renderer;
	(void)attribute;
	(void)value;
	quorvi_glx_handler("glXQueryRendererIntegerMESA", "GLX_MESA_query_renderer");
	return (Bool)0;
}

static const	char*  quorvi_glx_missing_glXQueryRendererStringMESA(Display *dpy, int screen, int renderer, int attribute)
{
	(void)dpy;
	(void)screen;
	(void)renderer;
	(void)attribute;
	quorvi_glx_handler("glXQueryRendererStringMESA", "GLX_MESA_query_renderer");
	return (const	char*)0;
}

static void quorvi_glx_lack_GLX_MESA_query_renderer(void)
{
	glXQueryCurrentRendererIntegerMESA = quorvi_glx_missing_glXQueryCurrentRendererIntegerMESA;
	glXQueryCurrentRendererStringMESA = quorvi_glx_missing_glXQueryCurrentRendererStringMESA;
	glXQueryRendererIntegerMESA = quorvi_glx_missing_glXQueryRendererIntegerMESA;
	glXQueryRendererStringMESA = quorvi_glx_missing_glXQueryRendererStringMESA;
}

static const struct quorvi_glx_block quorvi_glx_blocks[] = {
	{"GLX_ARB_create_context", 0, 0, &QUORVI_GLX_GLX_ARB_create_context, quorvi_glx_lack_GLX_ARB_create_context},
	{"GLX_MESA_query_renderer", 0, 0, &QUORVI_GLX_GLX_MESA_query_renderer, quorvi_glx_lack_GLX_MESA_query_renderer},
	{"GLX_VERSION_1_4", 1, 4, &QUORVI_GLX_GLX_VERSION_1_4, quorvi_glx_lack_GLX_VERSION_1_4},
	{NULL, 0, 0, NULL, NULL}
};

/* Each pointer of the set: where it is, and where the set keeps it. */
static void *const quorvi_glx_slots[] = {
	&glXGetProcAddress,
	&glXCreateContextAttribsARB,
	&glXQueryCurrentRendererIntegerMESA,
	&glXQueryCurrentRendererStringMESA,
	&glXQueryRendererIntegerMESA,
	&glXQueryRendererStringMESA,
	NULL
};
static const size_t quorvi_glx_offsets[] = {
	offsetof(quorvi_glx_pointers, glXGetProcAddress),
	offsetof(quorvi_glx_pointers, glXCreateContextAttribsARB),
	offsetof(quorvi_glx_pointers, glXQueryCurrentRendererIntegerMESA),
	offsetof(quorvi_glx_pointers, glXQueryCurrentRendererStringMESA),
	offsetof(quorvi_glx_pointers, glXQueryRendererIntegerMESA),
	offsetof(quorvi_glx_pointers, glXQueryRendererStringMESA),
	0
};

void quorvi_glx_save_pointers(quorvi_glx_pointers *out)
{
	size_t i;
	out->probed = quorvi_glx_probed;
	out->QUORVI_GLX_GLX_VERSION_1_4 = QUORVI_GLX_GLX_VERSION_1_4;
	out->QUORVI_GLX_GLX_ARB_create_context = QUORVI_GLX_GLX_ARB_create_context;
	out->QUORVI_GLX_GLX_MESA_query_renderer = QUORVI_GLX_GLX_MESA_query_renderer;
	for (i = 0; quorvi_glx_slots[i] != NULL; ++i)
		memcpy((char *)out + quorvi_glx_offsets[i], quorvi_glx_slots[i], sizeof(quorvi_glx_proc));
}

void quorvi_glx_restore_pointers(const quorvi_glx_pointers *in)
{
	size_t i;
	QUORVI_GLX_GLX_VERSION_1_4 = in->QUORVI_GLX_GLX_VERSION_1_4;
	QUORVI_GLX_GLX_ARB_create_context = in->QUORVI_GLX_GLX_ARB_create_context;
	QUORVI_GLX_GLX_MESA_query_renderer = in->QUORVI_GLX_GLX_MESA_query_renderer;
	for (i = 0; quorvi_glx_slots[i] != NULL; ++i)
		memcpy(quorvi_glx_slots[i], (const char *)in + quorvi_glx_offsets[i], sizeof(quorvi_glx_proc));
}

/* The wanted block of this name, from the table sorted by name, or NULL. */
static const struct quorvi_glx_block *quorvi_glx_find_block(const char *name, size_t length)
{
	size_t low = 0;
	size_t high = sizeof quorvi_glx_blocks / sizeof quorvi_glx_blocks[0] - 1;
	while (low < high) {
		size_t middle = low + (high - low) / 2;
		const char *candidate = quorvi_glx_blocks[middle].name;
		int order = strncmp(candidate, name, length);
		if (order == 0)
			order = candidate[length] != '\0';
		if (order == 0)
			return &quorvi_glx_blocks[middle];
		if (order < 0)
			low = middle + 1;
		else
			high = middle;
	}
	return NULL;
}

/* An extension the context lists: its block, if wanted, is offered. */
static void quorvi_glx_mark_listed(const char *name, size_t length)
{
	const struct quorvi_glx_block *block = quorvi_glx_find_block(name, length);
	if (block != NULL && block->major == 0)
		*block->flag = 1;
}

/* Extension names separated by blanks. */
static void quorvi_glx_mark_list(const char *list)
{
	if (list == NULL)
		return;
	list += strspn(list, " ");
	while (*list != '\0') {
		size_t length = strcspn(list, " ");
		quorvi_glx_mark_listed(list, length);
		list += length;
		list += strspn(list, " ");
	}
}

typedef Display *(*quorvi_glx_get_current_display_proc)(void);
typedef GLXContext (*quorvi_glx_get_current_context_proc)(void);
typedef Bool (*quorvi_glx_query_version_proc)(Display *dpy, int *major, int *minor);
typedef int (*quorvi_glx_query_context_proc)(Display *dpy, GLXContext ctx, int attribute, int *value);
typedef const char *(*quorvi_glx_query_extensions_string_proc)(Display *dpy, int screen);

static GLXContext quorvi_glx_current_context(void)
{
	quorvi_glx_get_current_context_proc get_current_context =
		(quorvi_glx_get_current_context_proc)quorvi_glx_lookup("glXGetCurrentContext");
	return get_current_context != NULL ? get_current_context() : NULL;
}

static Display *quorvi_glx_current_display(void)
{
	quorvi_glx_get_current_display_proc get_current_display =
		(quorvi_glx_get_current_display_proc)quorvi_glx_lookup("glXGetCurrentDisplay");
	if (get_current_display == NULL || quorvi_glx_current_context() == NULL)
		return NULL;
	return get_current_display();
}

static int quorvi_glx_read_version(int *major, int *minor)
{
	quorvi_glx_query_version_proc query_version =
		(quorvi_glx_query_version_proc)quorvi_glx_lookup("glXQueryVersion");
	Display *display = quorvi_glx_current_display();
	if (display == NULL)
		return 0;
	if (query_version != NULL && !query_version(display, major, minor)) {
		*major = 0;
		*minor = 0;
	}
	return 1;
}

static void quorvi_glx_list_extensions(int major)
{
	quorvi_glx_query_context_proc query_context =
		(quorvi_glx_query_context_proc)quorvi_glx_lookup("glXQueryContext");
	quorvi_glx_query_extensions_string_proc query_extensions_string =
		(quorvi_glx_query_extensions_string_proc)quorvi_glx_lookup("glXQueryExtensionsString");
	Display *display = quorvi_glx_current_display();
	int screen;
	(void)major;
	if (display == NULL || query_extensions_string == NULL)
		return;
	screen = DefaultScreen(display);
	if (query_context != NULL)
		query_context(display, quorvi_glx_current_context(), GLX_SCREEN, &screen);
	quorvi_glx_mark_list(query_extensions_string(display, screen));
}

int quorvi_glx_probe(void)
{
	const struct quorvi_glx_block *block;
	int major = 0;
	int minor = 0;
	int lacking = 0;
	if (!quorvi_glx_read_version(&major, &minor))
		return -1;
	if (quorvi_glx_probed)
		quorvi_glx_restore_pointers(&quorvi_glx_lazy);
	else
		quorvi_glx_save_pointers(&quorvi_glx_lazy);
	quorvi_glx_probed = 1;
	for (block = quorvi_glx_blocks; block->name != NULL; ++block)
		*block->flag = block->major > 0 &&
			(major > block->major || (major == block->major && minor >= block->minor));
	quorvi_glx_list_extensions(major);
	for (block = quorvi_glx_blocks; block->name != NULL; ++block) {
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
