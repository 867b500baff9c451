// SPDX-License-Identifier: MIT
#pragma once
// A hidden window with a GL context for pictures of headless runs (--headless --screenshot):
// under SDL_VIDEODRIVER=offscreen it needs no display. Open it before the first scene loads, so
// that the scene's sprites are rasterised.
#include <memory>
#include <string>

#include "platform/sdl/game_view.hpp"
#include "platform/sdl/sdl_video.hpp"

namespace cj {

class OffscreenView {
 public:
  // Null, with the reason in `error`, when no GL context can be made.
  static std::unique_ptr<OffscreenView> Open(Runtime& runtime, int width, int height,
                                             std::string& error);

  // Draws the scene as it stands and writes it as a PNG.
  bool SaveScreenshot(const std::string& path, std::string& error) {
    return _view->SaveScreenshot(path, error);
  }
  GameView& View() { return *_view; }
  SdlVideo& Video() { return *_video; }

 private:
  OffscreenView() = default;
  std::unique_ptr<SdlVideo> _video;
  std::unique_ptr<GameView> _view;
};

}  // namespace cj
