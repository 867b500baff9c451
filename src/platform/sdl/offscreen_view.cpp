// SPDX-License-Identifier: MIT
#include "platform/sdl/offscreen_view.hpp"

#include <SDL.h>

#include <cstdlib>

namespace cj {

namespace {
[[maybe_unused]] bool Set(const char* name) {  // unused where no X or Wayland is asked
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

std::unique_ptr<OffscreenView> OffscreenView::Open(Runtime& runtime, int width, int height,
                                                   std::string& error) {
  VideoConfig config;
  config.Width = width;
  config.Height = height;
  config.Hidden = true;
  config.VSync = false;
#if defined(__linux__) && !defined(__ANDROID__)
  // no screen at all: the offscreen driver, rather than probing for one
  if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<OffscreenView> view(new OffscreenView());
  view->_video = SdlVideo::Open(config, error);
  if (!view->_video) return nullptr;
  // Built on the video, and declared after it, so it is destroyed first.
  view->_view = std::make_unique<GameView>(runtime, *view->_video);
  return view;
}

}  // namespace cj
