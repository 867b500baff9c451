#include "platform/sdl/sdl_video.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace cj {

namespace {
int g_videoUsers = 0;  // SDL's video subsystem is shared by every window of the process

bool StartVideo(std::string& error) {
  if (g_videoUsers++ > 0) return true;
  // sensors are read as sensors, not as a joystick; touches and the mouse stay apart
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    --g_videoUsers;
    return false;
  }
  return true;
}

// Asks the current EGL surface to keep the back buffer's pixels across swaps; whether it does.
// Of swapped buffers only EGL's can be kept (GLX cannot promise it), and only where the surface's
// config allows it.
bool KeepBackBuffer() {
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

void StopVideo() {
  if (--g_videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Open(const VideoConfig& config, std::string& error) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
  // without X11 or Wayland there is no screen; asking SDL would only add its own complaints
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (config.RequireDisplay && !(asked && *asked) && !(x11 && *x11) && !(wayland && *wayland)) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
#endif
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  if (config.RequireDisplay) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy" || d.empty()) && !(asked && *asked)) {
      error = "no display found";
      return nullptr;
    }
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (config.Hidden) flags |= SDL_WINDOW_HIDDEN;
  const char* forceEs = std::getenv("CJ_GLES");
  bool tryDesktop = !(forceEs && std::string(forceEs) == "1");
  // GL 3.3 core, then GLES 3.0. On X11: first GLX where it copies rectangles of the back buffer
  // (see GlxCopiesSubBuffers), then each through EGL, which can keep the back buffer between swaps
  // (see KeepBackBuffer), then through GLX (no libEGL, an old driver).
  struct Attempt {
    bool Gles, Egl, CopyOnly;
  };
  const bool onX11 =
      SDL_GetCurrentVideoDriver() && std::string(SDL_GetCurrentVideoDriver()) == "x11";
  std::vector<Attempt> attempts;
  if (onX11 && tryDesktop) attempts.push_back({false, false, true});
  for (bool egl : {true, false}) {
    if (!egl && !onX11) break;
    if (tryDesktop) attempts.push_back({false, egl, false});
    attempts.push_back({true, egl, false});
  }
  for (const Attempt& attempt : attempts) {
    if (onX11) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, attempt.Egl ? "1" : "0");
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        attempt.Gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.Gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (video->_context) SDL_GL_DeleteContext(video->_context);
    video->_context = nullptr;
    if (video->_window) SDL_DestroyWindow(video->_window);
    video->_window = SDL_CreateWindow(config.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, config.Width, config.Height, flags);
    if (!video->_window) {
      error = SDL_GetError();
      continue;
    }
    const bool copies = onX11 && !attempt.Egl && GlxCopiesSubBuffers(video->_window);
    if (attempt.CopyOnly && !copies) continue;
    video->_context = SDL_GL_CreateContext(video->_window);
    video->_gles = attempt.Gles;
    if (!video->_context) {
      error = SDL_GetError();
      continue;
    }
    SDL_GL_MakeCurrent(video->_window, video->_context);
    // (SDL_VIDEO_X11_FORCE_EGL=1 in the environment makes every context EGL's)
    video->_copiesRects = copies && glXGetCurrentContext();
    if (!attempt.CopyOnly || video->_copiesRects) break;
  }
  if (!video->_context) {
    if (error.empty()) error = "no OpenGL 3.3 or GLES 3.0 context";
    return nullptr;
  }
  SDL_GL_MakeCurrent(video->_window, video->_context);
  video->_keepsBackBuffer = video->_copiesRects || KeepBackBuffer();
  video->DrawableSize(video->_bufferWidth, video->_bufferHeight);
  if (config.VSync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!config.VSync) SDL_GL_SetSwapInterval(0);
  if (config.VSync) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(video->_window);
    int hz =
        SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 ? mode.refresh_rate : 0;
    video->_framePeriod = 1.0 / (hz >= 30 && hz <= 500 ? hz : 60);
  }
  return video;
}

SdlVideo::~SdlVideo() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  StopVideo();
}

void SdlVideo::DrawableSize(int& w, int& h) const {
  SDL_GL_GetDrawableSize(_window, &w, &h);
}

void SdlVideo::WindowSize(int& w, int& h) const {
  SDL_GetWindowSize(_window, &w, &h);
}

bool SdlVideo::TakeSize() {
  int w = 0, h = 0;
  DrawableSize(w, h);
  if (w == _bufferWidth && h == _bufferHeight) return false;
  // the driver's back buffer may keep the size it was made with (it looks at the window again
  // only at a swap, and not at every one): a rectangle of the new size copied from it is an X
  // error that ends the process. From the first resize on, frames are swapped whole, as on
  // drivers that can't copy rectangles; the back buffer then keeps nothing.
  if (_copiesRects) {
    _copiesRects = false;
    _keepsBackBuffer = false;
    // a swap has the driver look at the window's size when the next frame is drawn (it shows
    // the last frame once more: the back buffer holds it)
    SDL_GL_SwapWindow(_window);
  }
  _backBufferLost = true;
  _bufferWidth = w;
  _bufferHeight = h;
  return true;
}

void SdlVideo::Swap(bool show, const std::vector<PixelRect>& changed) {
  // a resize that came since the frame was drawn: the frame is swapped, not copied
  if (show && _copiesRects) TakeSize();
  if (show && _copiesRects) {
    const int w = _bufferWidth, h = _bufferHeight;
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (changed.empty()) glXCopySubBufferMESA(display, drawable, 0, 0, w, h);
    for (const PixelRect& r : changed) {
      // within the buffer, whatever the rectangles say
      const int x0 = std::clamp(r.X0, 0, w), y0 = std::clamp(r.Y0, 0, h);
      const int x1 = std::clamp(r.X1, x0, w), y1 = std::clamp(r.Y1, y0, h);
      if (x1 > x0 && y1 > y0) glXCopySubBufferMESA(display, drawable, x0, y0, x1 - x0, y1 - y0);
    }
  } else if (show) {
    SDL_GL_SwapWindow(_window);
  }
  if (_framePeriod <= 0) return;
  Uint64 now = SDL_GetPerformanceCounter();
  Uint64 period =
      static_cast<Uint64>(_framePeriod * static_cast<double>(SDL_GetPerformanceFrequency()));
  if (now < _nextSwap) {
    // a swap that came back early: the driver does not wait for the display
    SDL_Delay(static_cast<Uint32>((_nextSwap - now) * 1000 / SDL_GetPerformanceFrequency()));
    _nextSwap += period;
  } else {
    // on time or late (a long frame): the next one is due a period from now
    _nextSwap = now + period;
  }
}

std::string SdlVideo::Describe() const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(_gles ? "GLES " : "OpenGL ") + (version ? version : "?") + " on " +
         (renderer ? renderer : "?");
}

}  // namespace cj
