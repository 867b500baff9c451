// SPDX-License-Identifier: MIT
#include "fx/tint_mask_properties.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

void TintMaskProperties::OnLoad() {
  if (!TintMaskTexture.Empty())
    GetRuntime().Service<Textures>().Acquire(
        TintMaskTexture.Path, {}, 1,
        TintMaskTexture.FromOr(GetObject().Path() + ": TintMaskProperties.TintMaskTexture"));
}

void TintMaskProperties::OnStart() {
  auto* sprite = GetObject().GetComponent<SpriteRenderer>();
  if (!sprite) throw GameError(GetObject().Path() + ": TintMaskProperties needs a SpriteRenderer");
  // Read first, because the block is written back whole: the overrides already on the sprite go
  // back along with the mask.
  sprite->GetPropertyBlock(_propertyBlock);
  _propertyBlock.SetTexture("_TintMask", TintMaskTexture.Path);
  sprite->SetPropertyBlock(_propertyBlock);
}

}  // namespace cj
