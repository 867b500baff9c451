// SPDX-License-Identifier: MIT
#pragma once
// What a runtime looks like in an SDL window: installs the rasterizer into the texture cache
// unless one is there (so scenes loaded from now on are rasterised at the window's pixel density),
// keeps the camera's window size at the drawable's, and draws frames with the GL renderer, with
// the debug overlay over them while it is switched on.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/gl_renderer.hpp"
#include "runtime/core/runtime.hpp"

namespace cj {

class ImGuiGlRenderer;
class SdlVideo;

class GameView {
 public:
  GameView(Runtime& runtime, SdlVideo& video);
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  // Follows the window's size (call after a resize).
  void Resize();
  // Draws the scene as it stands, then the debug overlay when it is on. True when the window's
  // back buffer holds a new picture to swap in; false when nothing changed, and the window
  // shows the right picture already.
  bool Draw();
  // The window's next Draw gives a picture to swap in even if nothing changed (the window's
  // pixels were lost: it was covered, or it came back).
  void ShowNextFrame() { _showNext = true; }
  // Whether the back buffer holds the frame drawn last.
  bool Shown() const { return _shown; }
  // Where the back buffer differs from what the window shows after the last Draw: the
  // rectangles it redrew, or none for all of it (a whole picture, the overlay over it).
  const std::vector<PixelRect>& ShownChanges() const { return _shownChanges; }
  // The pixels of the frame drawn last.
  Image Capture();
  // Draws the scene and writes it as a PNG; false with the reason in `error`.
  bool SaveScreenshot(const std::string& path, std::string& error);
  // Of the scene's last picture, without the overlay's.
  int DrawCalls() const { return _renderer->DrawCalls(); }
  GlRenderer& Renderer() { return *_renderer; }
  // Textures the last Draw uploaded: the pictures of a load that just ended, a text that changed;
  // none in a steady frame.
  int UploadsLastFrame() const { return _uploadsLastFrame; }

 private:
  void DrawOverlay();

  Runtime& _runtime;
  SdlVideo& _video;
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<ImGuiGlRenderer> _overlayRenderer;  // made when the overlay is first shown
  int _uploadsLastFrame = 0;
  bool _showNext = true;
  bool _shown = false;
  std::vector<PixelRect> _shownChanges;
  bool _overlayWasOn = false;
};

}  // namespace cj
