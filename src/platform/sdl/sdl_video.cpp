// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_video.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/gl_api.hpp"
#include "platform/sdl/gl_surface.hpp"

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
  const char* driverName = SDL_GetCurrentVideoDriver();
  // a browser page's GL is WebGL 2 (GLES 3.0), and its animation frames keep the pace
  const bool inBrowser = driverName && std::string(driverName) == "emscripten";
  bool tryDesktop = !(forceEs && std::string(forceEs) == "1") && !inBrowser;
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
    video->_copiesRects = copies && CurrentContextIsGlx();
    if (!attempt.CopyOnly || video->_copiesRects) break;
  }
  if (!video->_context) {
    if (error.empty()) error = "no OpenGL 3.3 or GLES 3.0 context";
    return nullptr;
  }
  SDL_GL_MakeCurrent(video->_window, video->_context);
  video->_keepsBackBuffer = video->_copiesRects || KeepGlBackBuffer();
  video->DrawableSize(video->_bufferWidth, video->_bufferHeight);
  if (config.VSync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!config.VSync) SDL_GL_SetSwapInterval(0);
  if (config.VSync && !inBrowser) {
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
    CopyGlSubBuffers(_bufferWidth, _bufferHeight, changed);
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
