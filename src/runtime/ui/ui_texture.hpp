// SPDX-License-Identifier: MIT
#pragma once
// The full-screen texture widget: a picture (or a plain colour without one) that covers the
// whole view wherever the camera looks. Covers, fades: on screen it fills the window.
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

class UITexture : public SpriteRenderer {
 public:
  bool FullScreen = true;  // false: behaves as a plain sprite

  void OnLoad() override;
  void Draw(DrawList& list, float alpha) override;
};

}  // namespace cj
