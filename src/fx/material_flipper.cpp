// SPDX-License-Identifier: MIT
#include "fx/material_flipper.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/renderer.hpp"

namespace cj {

void MaterialFlipper::Flip() {
  auto* renderer = GetObject().GetComponent<Renderer>();
  // Thrown even when FlipTo is empty, since the renderer is checked first.
  if (!renderer) throw GameError(GetObject().Path() + ": MaterialFlipper needs a renderer");
  renderer->SetSharedMaterial(FlipTo);
}

}  // namespace cj
