// SPDX-License-Identifier: MIT
#pragma once
// Gives the object's sprite the picture "_TintMask" as a per-object override, so that sprites
// sharing one tint-mask material each tint their own parts. Other overrides of the sprite stay.
#include "runtime/core/component.hpp"
#include "runtime/data/asset_path.hpp"
#include "runtime/render/material_property_block.hpp"

namespace cj {

class TintMaskProperties : public Component {
 public:
  AssetPath TintMaskTexture;  // "art/..." picture whose opaque parts take the tint

  // Rasterises the mask with the scene, so that the first frame does not.
  void OnLoad() override;
  void OnStart() override;

 private:
  MaterialPropertyBlock _propertyBlock;
};

}  // namespace cj
