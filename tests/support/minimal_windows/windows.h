/* The Windows types and macros that wglext.h and the generated WGL loader
   use, for compiling them on a system without the Windows headers. */
#ifndef MINIMAL_WINDOWS_H
#define MINIMAL_WINDOWS_H

#include <stddef.h> /* NULL, as the real windows.h gives it */

#define WINAPI
#define VOID void
#define DECLARE_HANDLE(name) struct name##__ { int unused; }; typedef struct name##__ *name

typedef int BOOL;
typedef char CHAR;
typedef int INT;
typedef unsigned int UINT;
typedef unsigned short USHORT;
typedef unsigned long DWORD;
typedef float FLOAT;
typedef void *LPVOID;
typedef void *HANDLE;
typedef signed int INT32;
typedef signed long long INT64;
typedef struct tagRECT { long left, top, right, bottom; } RECT;
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HGLRC);

#endif
