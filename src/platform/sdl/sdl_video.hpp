// SPDX-License-Identifier: MIT
#pragma once
// The SDL window with its OpenGL context: GL 3.3 core, or GLES 3.0 where desktop GL is not
// offered (or when CJ_GLES=1). High-DPI aware: the drawable may have more pixels than the window.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/render/frame_damage.hpp"

struct SDL_Window;

namespace cj {

struct VideoConfig {
  int Width = 1280;  // window size, screen points
  int Height = 720;
  bool Fullscreen = false;
  bool Hidden = false;  // no window on screen (headless screenshots)
  bool VSync = true;
  // Refuse SDL's display-less drivers (offscreen, dummy) unless SDL_VIDEODRIVER asks for them:
  // a game window must be seen.
  bool RequireDisplay = false;
  std::string Title = "Cuckoo Junction";
};

class SdlVideo {
 public:
  // The window and context, or null with the reason in `error`.
  static std::unique_ptr<SdlVideo> Open(const VideoConfig& config, std::string& error);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* Window() const { return _window; }
  bool IsGles() const { return _gles; }
  // Whether the back buffer keeps its pixels from frame to frame (it is never swapped, or an EGL
  // surface was asked to preserve them), so that a frame may draw over the last one.
  bool KeepsBackBuffer() const { return _keepsBackBuffer; }
  // Whether showing a frame copies only its changed rectangles to the window (GLX that can copy
  // parts of the back buffer, which is then never swapped).
  bool CopiesRectangles() const { return _copiesRects; }
  // Pixels of the GL drawable, and the window's size in points.
  void DrawableSize(int& w, int& h) const;
  void WindowSize(int& w, int& h) const;
  // Shows the frame, or with `show` false keeps showing the last one (nothing changed) and only
  // waits out the frame. `changed`: the rectangles of the back buffer that differ from what the
  // window shows (empty: all of it), where only those are copied. With vsync asked for, a driver
  // that does not wait for the display (llvmpipe, a virtual screen) is held to the display's
  // refresh instead, so that frames can't run away with the CPU and the driver's queue.
  void Swap(bool show = true, const std::vector<PixelRect>& changed = {});
  // Called when the window's size changed (before drawing; Swap calls it too): whether the
  // drawable's size changed. Then the back buffer kept nothing, the next frame must be drawn
  // whole (TakeBackBufferLost), and a window that copied rectangles swaps whole frames from
  // then on (KeepsBackBuffer and CopiesRectangles become false).
  bool TakeSize();
  // Whether the back buffer lost its pixels since last asked (a resize).
  bool TakeBackBufferLost() { return std::exchange(_backBufferLost, false); }
  // Seconds between the display's frames, as Swap holds frames to them; 0 when the platform
  // paces the frames itself (a browser page).
  double FramePeriod() const { return _framePeriod; }
  // "OpenGL 4.5 (Core Profile) Mesa ..." for the log.
  std::string Describe() const;

 private:
  SdlVideo() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _gles = false;
  bool _keepsBackBuffer = false;
  bool _copiesRects = false;
  int _bufferWidth = 0, _bufferHeight = 0;  // the drawable's size the driver last took
  bool _backBufferLost = false;
  double _framePeriod = 0;           // seconds between swaps at the most; 0 for no cap
  unsigned long long _nextSwap = 0;  // performance counter
};

}  // namespace cj
