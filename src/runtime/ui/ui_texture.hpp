#pragma once
// The full-screen texture widget: a picture (or a plain colour without one) that covers the
// whole view wherever the camera looks. Covers, fades. The window draws only the design area
// (outside it is the black letterbox), so on screen it fills that area.
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

class UITexture : public SpriteRenderer {
 public:
  bool FullScreen = true;  // false: behaves as a plain sprite

  void OnLoad() override;
  void Draw(DrawList& list, float alpha) override;
};

}  // namespace cj
