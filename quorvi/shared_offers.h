#pragma once

#include "block_offers.h"
#include "converted_header.h"

// The offers of a header that the registry's gl.xml does not describe. The
// EGL registry (egl.xml) has several extensions require one function, and
// eglext.h, generated from it, declares each function once, under the first
// of them: eglCreateImageKHR stands under EGL_KHR_image, and EGL_KHR_image_base,
// which drivers list in its place (Mesa lists only it), is empty. Each such
// block is given the functions it requires that the header declares under
// another block, so that a loader of it has them and the companion finds them
// lacking only when every block that offers them does. Empty offers, which
// leave the header as it is, for every other kind of header.
HeaderOffers sharedOffersOf(const ConvertedHeader& header);
