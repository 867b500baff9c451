// SPDX-License-Identifier: MIT
#pragma once
// For tests of the shipped scenes drawn through GL on SDL's offscreen driver: a harness with the
// game's components and the game's own data, and an offscreen view of the asked size (null, with
// the reason in `error`, where no GL context can be made).
#include <memory>
#include <string>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

struct ShippedSceneView {
  Harness h;
  std::unique_ptr<OffscreenView> view;
  std::string error;

  ShippedSceneView(int width, int height) {
    RegisterGameComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
    view = OffscreenView::Open(h.Rt(), width, height, error);
  }
};

}  // namespace cj
