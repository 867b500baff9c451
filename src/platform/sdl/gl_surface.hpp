// SPDX-License-Identifier: MIT
#pragma once
// What the window system's GL surface offers beyond a plain swap: keeping the back buffer's pixels
// across swaps, or copying rectangles of it to the window. Desktop window systems (EGL, GLX) may;
// a browser's canvas offers neither (gl_surface_native.cpp, gl_surface_browser.cpp).
#include <vector>

#include "runtime/render/frame_damage.hpp"

struct SDL_Window;

namespace cj {

// Asks the current EGL surface to keep the back buffer's pixels across swaps; whether it does.
bool KeepGlBackBuffer();
// Whether GLX on the window's display can copy parts of a back buffer to the window.
bool GlxCopiesSubBuffers(SDL_Window* window);
// Whether the current context is GLX's.
bool CurrentContextIsGlx();
// Copies the rectangles of the back buffer (all of its w x h when empty) to the window.
void CopyGlSubBuffers(int w, int h, const std::vector<PixelRect>& changed);

}  // namespace cj
