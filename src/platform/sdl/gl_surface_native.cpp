// SPDX-License-Identifier: MIT
// The GL surface of a desktop window system: EGL can keep a back buffer, GLX can copy parts of it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <string>

#include "platform/sdl/gl_surface.hpp"

namespace cj {

// Asks the current EGL surface to keep the back buffer's pixels across swaps; whether it does.
// Of swapped buffers only EGL's can be kept (GLX cannot promise it), and only where the surface's
// config allows it.
bool KeepGlBackBuffer() {
  if (!epoxy_has_egl()) return false;
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  // SDL's offscreen driver draws into a pbuffer: one buffer, which a swap leaves as it is
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "offscreen") return true;
  EGLint id = 0, count = 0, types = 0, behaviour = 0;
  EGLConfig config = nullptr;
  if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
  const EGLint attributes[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(display, attributes, &config, 1, &count) || count != 1) return false;
  if (!eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) ||
      !(types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT))
    return false;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

// Whether GLX on the window's display can copy parts of a back buffer to the window
// (GLX_MESA_copy_sub_buffer). Then the back buffer is never swapped: it keeps the picture, a
// frame redraws what changed in it, and only those rectangles go to the window. On a software
// rasteriser that copy is most of what an idle frame costs. Asked before a context is made, so
// that a driver without it costs no context of its own.
bool GlxCopiesSubBuffers(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  return display && epoxy_has_glx(display) &&
         epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer");
}

bool CurrentContextIsGlx() {
  return glXGetCurrentContext() != nullptr;
}

void CopyGlSubBuffers(int w, int h, const std::vector<PixelRect>& changed) {
  Display* display = glXGetCurrentDisplay();
  GLXDrawable drawable = glXGetCurrentDrawable();
  if (changed.empty()) glXCopySubBufferMESA(display, drawable, 0, 0, w, h);
  for (const PixelRect& r : changed) {
    // within the buffer, whatever the rectangles say
    const int x0 = std::clamp(r.X0, 0, w), y0 = std::clamp(r.Y0, 0, h);
    const int x1 = std::clamp(r.X1, x0, w), y1 = std::clamp(r.Y1, y0, h);
    if (x1 > x0 && y1 > y0) glXCopySubBufferMESA(display, drawable, x0, y0, x1 - x0, y1 - y0);
  }
}

}  // namespace cj
