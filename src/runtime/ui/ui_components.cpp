// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_components.hpp"

#include "runtime/audio/audio_components.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_button.hpp"
#include "runtime/ui/ui_label.hpp"
#include "runtime/ui/ui_play_sound.hpp"
#include "runtime/ui/ui_sprite.hpp"
#include "runtime/ui/ui_texture.hpp"

namespace cj {

void RegisterUiComponents(Registry& r) {
  if (!r.FirstRegistration(RegisterUiComponents)) return;
  RegisterRenderComponents(r);
  RegisterAudioComponents(r);
  r.Add<UIButton>("UIButton")
      .Field("HitSize", &UIButton::HitSize)
      .Range(0, 1000)
      .Field("HitCenter", &UIButton::HitCenter)
      .Field("PressedScale", &UIButton::PressedScale)
      .Field("PressedTint", &UIButton::PressedTint)
      .Field("Interactable", &UIButton::Interactable)
      .Field("OnClick", &UIButton::OnClick)
      .Method("Click", &UIButton::Click);
  r.Add<UIPlaySound>("UIPlaySound")
      .Field("Source", &UIPlaySound::Source)
      .Method("Play", &UIPlaySound::Play);
  r.Add<UILabel>("UILabel").Field("Key", &UILabel::Key).Method("Localize", &UILabel::Localize);
  r.Inherit<UILabel, TextRenderer>();
  r.Add<UISprite>("UISprite");
  r.Inherit<UISprite, SpriteRenderer>();
  r.Add<UITexture>("UITexture").Field("FullScreen", &UITexture::FullScreen);
  r.Inherit<UITexture, SpriteRenderer>();
  // Alpha is bound through AlphaGroup, while SetAlpha is bound through UIAlpha itself.
  r.Add<UIAlpha>("UIAlpha")
      .Field("Alpha", &AlphaGroup::Alpha)
      .Method("SetAlpha", &UIAlpha::SetAlpha);
}

}  // namespace cj
