// SPDX-License-Identifier: MIT
#pragma once
// A sprite widget: a sprite renderer for interface pictures.
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

class UISprite : public SpriteRenderer {};

}  // namespace cj
