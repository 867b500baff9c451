// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
// UIButton, UIPlaySound, UILabel, UISprite, UITexture, UIAlpha.
void RegisterUiComponents(Registry& registry);
}  // namespace cj
