// SPDX-License-Identifier: MIT
#pragma once
// The OpenGL functions the renderers call. On the desktop libepoxy finds them at run time (GL 3.3
// or GLES 3.0, whichever context opened); in a browser they are WebGL 2's, through emscripten's
// GLES 3 headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
