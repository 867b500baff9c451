// SPDX-License-Identifier: MIT
#include "shell/localized_sprite.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/textures.hpp"
#include "runtime/ui/localization.hpp"
#include "shell/welcome_screen.hpp"

namespace cj {

void LocalizedSprite::OnCreate() {
  // every candidate is rasterised now, so that a flag tap never does it in a frame
  auto& textures = GetRuntime().Service<Textures>();
  for (auto& t : LocalizedTextures)
    if (!t.Empty())
      textures.Acquire(t.Path, {}, 1,
                       t.FromOr(GetObject().Path() + ": LocalizedSprite.LocalizedTextures"));
}

void LocalizedSprite::OnStart() {
  if (AutoUpdate) WelcomeScreen::OnLanguageChanged.Add(this, [this] { UpdateLocalized(); });
  UpdateLocalized();
}

void LocalizedSprite::UpdateLocalized() {
  auto* renderer = GetObject().GetComponent<SpriteRenderer>();
  if (!renderer) return;
  std::string text = GetRuntime().Service<Localization>().Get(LocalizationKey, false);
  // The first match wins, so order matters among candidates of equal name. Without a match the
  // sprite is cleared rather than left in the previous language.
  for (auto& t : LocalizedTextures)
    if (SpriteRenderer::SpriteNameOf(t) == text) {
      renderer->SetSprite(t);
      return;
    }
  renderer->ClearSprite();
}

}  // namespace cj
