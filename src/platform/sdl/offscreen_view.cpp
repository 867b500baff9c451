#include "platform/sdl/offscreen_view.hpp"

namespace cj {

std::unique_ptr<OffscreenView> OffscreenView::Open(Runtime& runtime, int width, int height, std::string& error) {
  VideoConfig config;
  config.Width = width;
  config.Height = height;
  config.Hidden = true;
  config.VSync = false;
  std::unique_ptr<OffscreenView> view(new OffscreenView());
  view->_video = SdlVideo::Open(config, error);
  if (!view->_video) return nullptr;
  view->_view = std::make_unique<GameView>(runtime, *view->_video);
  return view;
}

}  // namespace cj
