/* This file has been generated automaticaly by quorvigen-egl-probe */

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

#include "quorvi_egl_probe.h"

#include <stdlib.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

struct quorvi_egl_block {
	const char *name;
	int major, minor; /* a version block's version, 0 for an extension */
	int *flag;
	void (*lack)(void); /* points its entry points at their missing stubs */
};

static void quorvi_egl_default_missing(const char *function, const char *block)
{
	SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "quorvi_egl: %s called, but the current context lacks %s",
		function, block);
	abort();
}

static quorvi_egl_missing_handler quorvi_egl_handler = quorvi_egl_default_missing;

/* Set by the first successful quorvi_egl_probe(), which keeps the lazy stubs in quorvi_egl_lazy. */
static int quorvi_egl_probed;
static quorvi_egl_pointers quorvi_egl_lazy;

quorvi_egl_missing_handler quorvi_egl_set_missing_handler(quorvi_egl_missing_handler handler)
{
	quorvi_egl_missing_handler previous = quorvi_egl_handler;
	quorvi_egl_handler = handler != NULL ? handler : quorvi_egl_default_missing;
	return previous;
}

#include <stddef.h>

typedef void (*quorvi_egl_proc)(void);

static quorvi_egl_proc quorvi_egl_lookup(const char *name)
{
#if SDL_MAJOR_VERSION >= 3
	return (quorvi_egl_proc)SDL_GL_GetProcAddress(name);
#else
	void *address = SDL_GL_GetProcAddress(name);
	quorvi_egl_proc proc;
	memcpy(&proc, &address, sizeof proc);
	return proc;
#endif
}


/* EGL_VERSION_1_5 */
int QUORVI_EGL_EGL_VERSION_1_5 = 0;

static EGLSync EGLAPIENTRY quorvi_egl_missing_eglCreateSync(EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list)
{
	(void)dpy;
	(void)type;
	(void)attrib_list;
	quorvi_egl_handler("eglCreateSync", "EGL_VERSION_1_5");
	return (EGLSync)0;
}

static void quorvi_egl_lack_EGL_VERSION_1_5(void)
{
	eglCreateSync = quorvi_egl_missing_eglCreateSync;
}

/* EGL_ANDROID_native_fence_sync */
int QUORVI_EGL_EGL_ANDROID_native_fence_sync = 0;

static EGLint EGLAPIENTRY quorvi_egl_missing_eglDupNativeFenceFDANDROID(EGLDisplay dpy, EGLSyncKHR sync)
{
	(void)dpy;
	(void)sync;
	quorvi_egl_handler("eglDupNativeFenceFDANDROID", "EGL_ANDROID_native_fence_sync");
	return (EGLint)0;
}

static void quorvi_egl_lack_EGL_ANDROID_native_fence_sync(void)
{
	eglDupNativeFenceFDANDROID = quorvi_egl_missing_eglDupNativeFenceFDANDROID;
}

/* EGL_KHR_image_base */
int QUORVI_EGL_EGL_KHR_image_base = 0;

static EGLBoolean EGLAPIENTRY quorvi_egl_missing_eglDestroyImageKHR(EGLDisplay dpy, EGLImageKHR image)
{
	(void)dpy;
	(void)image;
	quorvi_egl_handler("eglDestroyImageKHR", "EGL_KHR_image_base");
	return (EGLBoolean)0;
}

static void quorvi_egl_lack_EGL_KHR_image_base(void)
{
	eglDestroyImageKHR = quorvi_egl_missing_eglDestroyImageKHR;
}

static const struct quorvi_egl_block quorvi_egl_blocks[] = {
	{"EGL_ANDROID_native_fence_sync", 0, 0, &QUORVI_EGL_EGL_ANDROID_native_fence_sync, quorvi_egl_lack_EGL_ANDROID_native_fence_sync},
	{"EGL_KHR_image_base", 0, 0, &QUORVI_EGL_EGL_KHR_image_base, quorvi_egl_lack_EGL_KHR_image_base},
	{"EGL_VERSION_1_5", 1, 5, &QUORVI_EGL_EGL_VERSION_1_5, quorvi_egl_lack_EGL_VERSION_1_5},
	{NULL, 0, 0, NULL, NULL}
};

/* Each pointer of the set: where it is, and where the set keeps it. */
static void *const quorvi_egl_slots[] = {
	&eglCreateSync,
	&eglDupNativeFenceFDANDROID,
	&eglDestroyImageKHR,
	NULL
};
static const size_t quorvi_egl_offsets[] = {
	offsetof(quorvi_egl_pointers, eglCreateSync),
	offsetof(quorvi_egl_pointers, eglDupNativeFenceFDANDROID),
	offsetof(quorvi_egl_pointers, eglDestroyImageKHR),
	0
};

void quorvi_egl_save_pointers(quorvi_egl_pointers *out)
{
	size_t i;
	out->probed = quorvi_egl_probed;
	out->QUORVI_EGL_EGL_VERSION_1_5 = QUORVI_EGL_EGL_VERSION_1_5;
	out->QUORVI_EGL_EGL_ANDROID_native_fence_sync = QUORVI_EGL_EGL_ANDROID_native_fence_sync;
	out->QUORVI_EGL_EGL_KHR_image_base = QUORVI_EGL_EGL_KHR_image_base;
	for (i = 0; quorvi_egl_slots[i] != NULL; ++i)
		memcpy((char *)out + quorvi_egl_offsets[i], quorvi_egl_slots[i], sizeof(quorvi_egl_proc));
}

void quorvi_egl_restore_pointers(const quorvi_egl_pointers *in)
{
	size_t i;
	QUORVI_EGL_EGL_VERSION_1_5 = in->QUORVI_EGL_EGL_VERSION_1_5;
	QUORVI_EGL_EGL_ANDROID_native_fence_sync = in->QUORVI_EGL_EGL_ANDROID_native_fence_sync;
	QUORVI_EGL_EGL_KHR_image_base = in->QUORVI_EGL_EGL_KHR_image_base;
	for (i = 0; quorvi_egl_slots[i] != NULL; ++i)
		memcpy(quorvi_egl_slots[i], (const char *)in + quorvi_egl_offsets[i], sizeof(quorvi_egl_proc));
}

/* The wanted block of this name, from the table sorted by name, or NULL. */
static const struct quorvi_egl_block *quorvi_egl_find_block(const char *name, size_t length)
{
	size_t low = 0;
	size_t high = sizeof quorvi_egl_blocks / sizeof quorvi_egl_blocks[0] - 1;
	while (low < high) {
		size_t middle = low + (high - low) / 2;
		const char *candidate = quorvi_egl_blocks[middle].name;
		int order = strncmp(candidate, name, length);
		if (order == 0)
			order = candidate[length] != '\0';
		if (order == 0)
			return &quorvi_egl_blocks[middle];
		if (order < 0)
			low = middle + 1;
		else
			high = middle;
	}
	return NULL;
}

/* An extension the context lists: its block, if wanted, is offered. */
static void quorvi_egl_mark_listed(const char *name, size_t length)
{
	const struct quorvi_egl_block *block = quorvi_egl_find_block(name, length);
	if (block != NULL && block->major == 0)
		*block->flag = 1;
}

/* Extension names separated by blanks. */
static void quorvi_egl_mark_list(const char *list)
{
	if (list == NULL)
		return;
	list += strspn(list, " ");
	while (*list != '\0') {
		size_t length = strcspn(list, " ");
		quorvi_egl_mark_listed(list, length);
		list += length;
		list += strspn(list, " ");
	}
}

typedef EGLDisplay (EGLAPIENTRY *quorvi_egl_get_current_display_proc)(void);
typedef const char *(EGLAPIENTRY *quorvi_egl_query_string_proc)(EGLDisplay dpy, EGLint name);

static int quorvi_egl_read_number(const char **text)
{
	int number = 0;
	for (; **text >= '0' && **text <= '9'; ++*text) {
		if (number < 10000)
			number = number * 10 + (**text - '0');
	}
	return number;
}

static EGLDisplay quorvi_egl_current_display(void)
{
	quorvi_egl_get_current_display_proc get_current_display =
		(quorvi_egl_get_current_display_proc)quorvi_egl_lookup("eglGetCurrentDisplay");
	return get_current_display != NULL ? get_current_display() : EGL_NO_DISPLAY;
}

static int quorvi_egl_read_version(int *major, int *minor)
{
	quorvi_egl_query_string_proc query_string =
		(quorvi_egl_query_string_proc)quorvi_egl_lookup("eglQueryString");
	EGLDisplay display = quorvi_egl_current_display();
	const char *text;
	if (display == EGL_NO_DISPLAY || query_string == NULL)
		return 0;
	text = query_string(display, EGL_VERSION);
	if (text == NULL)
		return 1;
	text += strcspn(text, "0123456789");
	*major = quorvi_egl_read_number(&text);
	if (*text == '.') {
		++text;
		*minor = quorvi_egl_read_number(&text);
	}
	return 1;
}

static void quorvi_egl_list_extensions(int major)
{
	quorvi_egl_query_string_proc query_string =
		(quorvi_egl_query_string_proc)quorvi_egl_lookup("eglQueryString");
	(void)major;
	if (query_string == NULL)
		return;
	quorvi_egl_mark_list(query_string(quorvi_egl_current_display(), EGL_EXTENSIONS));
	quorvi_egl_mark_list(query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS));
}

int quorvi_egl_probe(void)
{
	const struct quorvi_egl_block *block;
	int major = 0;
	int minor = 0;
	int lacking = 0;
	if (!quorvi_egl_read_version(&major, &minor))
		return -1;
	if (quorvi_egl_probed)
		quorvi_egl_restore_pointers(&quorvi_egl_lazy);
	else
		quorvi_egl_save_pointers(&quorvi_egl_lazy);
	quorvi_egl_probed = 1;
	for (block = quorvi_egl_blocks; block->name != NULL; ++block)
		*block->flag = block->major > 0 &&
			(major > block->major || (major == block->major && minor >= block->minor));
	quorvi_egl_list_extensions(major);
	for (block = quorvi_egl_blocks; block->name != NULL; ++block) {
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
