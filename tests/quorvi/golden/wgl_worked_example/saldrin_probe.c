/* This file has been generated automaticaly by quorvi */

/*
	saldrin - WGL OpenGL Extension Loading Library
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
	  
	- Neither the name of saldrin's copyright owner nor the names of its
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

#include "saldrin_probe.h"

#include <stdlib.h>
#include <string.h>

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

struct saldrin_block {
	const char *name;
	int major, minor; /* a version block's version, 0 for an extension */
	int *flag;
	void (*lack)(void); /* points its entry points at their missing stubs */
};

static void saldrin_default_missing(const char *function, const char *block)
{
	SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "saldrin: %s called, but the current context lacks %s",
		function, block);
	abort();
}

static saldrin_missing_handler saldrin_handler = saldrin_default_missing;

/* Set by the first successful saldrin_probe(), which keeps the lazy stubs in saldrin_lazy. */
static int saldrin_probed;
static saldrin_pointers saldrin_lazy;

saldrin_missing_handler saldrin_set_missing_handler(saldrin_missing_handler handler)
{
	saldrin_missing_handler previous = saldrin_handler;
	saldrin_handler = handler != NULL ? handler : saldrin_default_missing;
	return previous;
}

#include <stddef.h>

typedef void (*saldrin_proc)(void);

static saldrin_proc saldrin_lookup(const char *name)
{
#if SDL_MAJOR_VERSION >= 3
	return (saldrin_proc)SDL_GL_GetProcAddress(name);
#else
	void *address = SDL_GL_GetProcAddress(name);
	saldrin_proc proc;
	memcpy(&proc, &address, sizeof proc);
	return proc;
#endif
}


/* WGL_EXT_frame_marker */
int SALDRIN_WGL_EXT_frame_marker = 0;

static BOOL WINAPI saldrin_missing_wglSetFrameMarkerEXT(HDC hDC, int iMarker)
{
	(void)hDC;
	(void)iMarker;
	saldrin_handler("wglSetFrameMarkerEXT", "WGL_EXT_frame_marker");
	return (BOOL)0;
}

static const char * WINAPI saldrin_missing_wglGetFrameMarkerNameEXT(int iMarker)
{
	(void)iMarker;
	saldrin_handler("wglGetFrameMarkerNameEXT", "WGL_EXT_frame_marker");
	return (const char *)0;
}

static VOID WINAPI saldrin_missing_wglClearFrameMarkersEXT(HDC hDC)
{
	(void)hDC;
	saldrin_handler("wglClearFrameMarkersEXT", "WGL_EXT_frame_marker");
}

static void saldrin_lack_WGL_EXT_frame_marker(void)
{
	wglSetFrameMarkerEXT = saldrin_missing_wglSetFrameMarkerEXT;
	wglGetFrameMarkerNameEXT = saldrin_missing_wglGetFrameMarkerNameEXT;
	wglClearFrameMarkersEXT = saldrin_missing_wglClearFrameMarkersEXT;
}

static const struct saldrin_block saldrin_blocks[] = {
	{"WGL_EXT_frame_marker", 0, 0, &SALDRIN_WGL_EXT_frame_marker, saldrin_lack_WGL_EXT_frame_marker},
	{NULL, 0, 0, NULL, NULL}
};

/* Each pointer of the set: where it is, and where the set keeps it. */
static void *const saldrin_slots[] = {
	&wglSetFrameMarkerEXT,
	&wglGetFrameMarkerNameEXT,
	&wglClearFrameMarkersEXT,
	NULL
};
static const size_t saldrin_offsets[] = {
	offsetof(saldrin_pointers, wglSetFrameMarkerEXT),
	offsetof(saldrin_pointers, wglGetFrameMarkerNameEXT),
	offsetof(saldrin_pointers, wglClearFrameMarkersEXT),
	0
};

void saldrin_save_pointers(saldrin_pointers *out)
{
	size_t i;
	out->probed = saldrin_probed;
	out->SALDRIN_WGL_EXT_frame_marker = SALDRIN_WGL_EXT_frame_marker;
	for (i = 0; saldrin_slots[i] != NULL; ++i)
		memcpy((char *)out + saldrin_offsets[i], saldrin_slots[i], sizeof(saldrin_proc));
}

void saldrin_restore_pointers(const saldrin_pointers *in)
{
	size_t i;
	SALDRIN_WGL_EXT_frame_marker = in->SALDRIN_WGL_EXT_frame_marker;
	for (i = 0; saldrin_slots[i] != NULL; ++i)
		memcpy(saldrin_slots[i], (const char *)in + saldrin_offsets[i], sizeof(saldrin_proc));
}

/* The wanted block of this name, from the table sorted by name, or NULL. */
static const struct saldrin_block *saldrin_find_block(const char *name, size_t length)
{
	size_t low = 0;
	size_t high = sizeof saldrin_blocks / sizeof saldrin_blocks[0] - 1;
	while (low < high) {
		size_t middle = low + (high - low) / 2;
		const char *candidate = saldrin_blocks[middle].name;
		int order = strncmp(candidate, name, length);
		if (order == 0)
			order = candidate[length] != '\0';
		if (order == 0)
			return &saldrin_blocks[middle];
		if (order < 0)
			low = middle + 1;
		else
			high = middle;
	}
	return NULL;
}

/* An extension the context lists: its block, if wanted, is offered. */
static void saldrin_mark_listed(const char *name, size_t length)
{
	const struct saldrin_block *block = saldrin_find_block(name, length);
	if (block != NULL && block->major == 0)
		*block->flag = 1;
}

/* Extension names separated by blanks. */
static void saldrin_mark_list(const char *list)
{
	if (list == NULL)
		return;
	list += strspn(list, " ");
	while (*list != '\0') {
		size_t length = strcspn(list, " ");
		saldrin_mark_listed(list, length);
		list += length;
		list += strspn(list, " ");
	}
}

typedef HDC (WINAPI *saldrin_get_current_dc_proc)(void);
typedef const char *(WINAPI *saldrin_get_extensions_string_arb_proc)(HDC hdc);
typedef const char *(WINAPI *saldrin_get_extensions_string_ext_proc)(void);

static HDC saldrin_current_dc(void)
{
	saldrin_get_current_dc_proc get_current_dc =
		(saldrin_get_current_dc_proc)saldrin_lookup("wglGetCurrentDC");
	return get_current_dc != NULL ? get_current_dc() : NULL;
}

static int saldrin_read_version(int *major, int *minor)
{
	(void)major;
	(void)minor;
	return saldrin_current_dc() != NULL;
}

static void saldrin_list_extensions(int major)
{
	saldrin_get_extensions_string_arb_proc arb = (saldrin_get_extensions_string_arb_proc)
		saldrin_lookup("wglGetExtensionsStringARB");
	saldrin_get_extensions_string_ext_proc ext = (saldrin_get_extensions_string_ext_proc)
		saldrin_lookup("wglGetExtensionsStringEXT");
	(void)major;
	if (arb != NULL)
		saldrin_mark_list(arb(saldrin_current_dc()));
	else if (ext != NULL)
		saldrin_mark_list(ext());
}

int saldrin_probe(void)
{
	const struct saldrin_block *block;
	int major = 0;
	int minor = 0;
	int lacking = 0;
	if (!saldrin_read_version(&major, &minor))
		return -1;
	if (saldrin_probed)
		saldrin_restore_pointers(&saldrin_lazy);
	else
		saldrin_save_pointers(&saldrin_lazy);
	saldrin_probed = 1;
	for (block = saldrin_blocks; block->name != NULL; ++block)
		*block->flag = block->major > 0 &&
			(major > block->major || (major == block->major && minor >= block->minor));
	saldrin_list_extensions(major);
	for (block = saldrin_blocks; block->name != NULL; ++block) {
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
