/* What the offscreen examples share: their checks and the count of those
   that failed, the hidden window and context that SDL's offscreen video
   driver gives without any display (SDL2, or SDL 3 when the build defines
   WITH_SDL3), and the check that the loader binds each entry point on its
   first call.

   The module makes no GL call through a loader: what it asks the context it
   asks through SDL_GL_GetProcAddress, so that it serves a GL and a GL ES
   program alike. */
#ifndef OFFSCREEN_CHECK_H
#define OFFSCREEN_CHECK_H

#ifdef WITH_SDL3
#include <SDL3/SDL.h>
#else
#include "SDL.h"
#endif

/* The exit status of a program that found no context to run on: a skip. */
#define SKIPPED 77

/* Prints the check as held ("ok") or FAILED, and counts a failure. */
void check(int holds, const char *what);

/* Prints whether every check held, the line given or "some checks FAILED",
   and returns the exit status: 0 when every check held, 1 otherwise. */
int finishChecks(const char *everythingHeld);

/* The error that glGetError gave after everything, printed, and checked to
   be none. */
void checkNoError(unsigned error, const char *what);

/* Drawn as 0 or 255 a channel reads back exactly; in between it may be one
   step off, as the driver rounds. */
int pixelIs(const unsigned char pixel[4], int red, int green, int blue, int alpha);

/* SDL's video started on the offscreen driver (the environment's choice of
   driver, when set, wins); 0, and the reason printed, when it did not. */
int startVideo(void);

/* A hidden OpenGL window of size by size pixels. */
SDL_Window *createHiddenWindow(const char *title, int size);

/* The context a program runs on: an OpenGL ES one of the version given, or
   SDL's default desktop one. A version of 3.0 or later is also the oldest
   the program takes. */
struct contextWanted {
    const char *title; /* the window's */
    int size;          /* the window's width and height */
    int es;
    int major, minor;
};

/* Starts SDL's video and makes the window and its current context, and
   prints what the context is. NULL, the reason printed and SDL quit, when no
   such context can be made here. */
SDL_Window *createContextWindow(const struct contextWanted *wanted, SDL_GLContext *context);

/* Deletes the context and the window, and quits SDL. */
void closeContextWindow(SDL_Window *window, SDL_GLContext context);

/* ---- the lazy binding of the entry points a program lists ----

   A program lists them in a macro of its own, LIST(X) calling X(name) for
   each, declares their stubs with LIST(DECLARE_STUB), takes each pointer's
   value as the loader starts it, its stub, with LIST(CAPTURE_STUB) before
   anything runs, and checks at the end with LIST(REPORT_BINDING) that each
   is bound, or with LIST(SHOW_BINDING), which shows each stub and pointer
   as well.

   In quorvi's own form an entry point's name is a macro for the loader's
   pointer (glGenBuffers for quorvi_glGenBuffers), and a macro that hands its
   argument on to another hands it on expanded. So STUB names the variable
   through one level more, which expands the name first: the same variable
   whether it gets glGenBuffers or quorvi_glGenBuffers. The name as text
   (#name), for SDL's lookup, cannot come from the expanded name: only the
   macros that LIST or the program call with the name itself take it
   (BOUND_TO_DRIVER, REPORT_BINDING, SHOW_BINDING), and hand it on as a
   string, which is what DRIVER_FUNCTION takes. */
#define STUB(name) STUB_OF_POINTER(name)
#define STUB_OF_POINTER(pointer) stub_##pointer
#define AS_FUNCTION(name) ((void (*)(void))name)
#define DECLARE_STUB(name) static void (*STUB(name))(void);
#define CAPTURE_STUB(name) STUB(name) = AS_FUNCTION(name);
#define STILL_STUB(name) (AS_FUNCTION(name) == STUB(name))
#define DRIVER_FUNCTION(text) ((void (*)(void))SDL_GL_GetProcAddress(text))
/* Bound: no longer the stub, and the very function SDL's lookup gives. */
#define BOUND(name, text) (!STILL_STUB(name) && AS_FUNCTION(name) == DRIVER_FUNCTION(text))
#define BOUND_TO_DRIVER(name) BOUND(name, #name)
#define REPORT_BINDING(name) check(BOUND(name, #name), #name);
#define SHOW_BINDING(name) checkBindingShown(#name, STUB(name), AS_FUNCTION(name), BOUND(name, #name));

void checkBindingShown(const char *name, void (*stub)(void), void (*now)(void), int bound);

#endif
