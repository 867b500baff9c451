#include "runtime/ui/ui_components.hpp"

#include "runtime/data/registry.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/ui/ui_alpha.hpp"
#include "runtime/ui/ui_button.hpp"
#include "runtime/ui/ui_label.hpp"
#include "runtime/ui/ui_play_sound.hpp"
#include "runtime/ui/ui_sprite.hpp"
#include "runtime/ui/ui_texture.hpp"

namespace cj {

namespace {
template <class T>
TypeBuilder<T> SpriteFields(TypeBuilder<T> b) {
  return b.Field("Color", &Renderer::Color)
      .Field("SortingOrder", &Renderer::SortingOrder)
      .Field("Material", &Renderer::Material)
      .Field("Sprite", &SpriteRenderer::Sprite)
      .Field("Pivot", &SpriteRenderer::Pivot)
      .Field("Size", &SpriteRenderer::Size)
      .Field("FlipX", &SpriteRenderer::FlipX)
      .Field("FlipY", &SpriteRenderer::FlipY);
}
}  // namespace

void RegisterUiComponents(Registry& r) {
  r.Add<UIButton>("UIButton")
      .Field("HitSize", &UIButton::HitSize)
      .Field("HitCenter", &UIButton::HitCenter)
      .Field("PressedScale", &UIButton::PressedScale)
      .Field("PressedTint", &UIButton::PressedTint)
      .Field("Interactable", &UIButton::Interactable)
      .Field("OnClick", &UIButton::OnClick)
      .Method("Click", &UIButton::Click);
  r.Add<UIPlaySound>("UIPlaySound")
      .Field("Source", &UIPlaySound::Source)
      .Method("Play", &UIPlaySound::Play);
  r.Add<UILabel>("UILabel")
      .Field("Color", &Renderer::Color)
      .Field("SortingOrder", &Renderer::SortingOrder)
      .Field("Material", &Renderer::Material)
      .Field("Text", &TextRenderer::Text)
      .Field("FontSize", &TextRenderer::FontSize)
      .Field("Alignment", &TextRenderer::Alignment)
      .Field("Key", &UILabel::Key)
      .Method("SetText", &TextRenderer::SetText)
      .Method("Localize", &UILabel::Localize);
  SpriteFields(r.Add<UISprite>("UISprite"));
  SpriteFields(r.Add<UITexture>("UITexture")).Field("FullScreen", &UITexture::FullScreen);
  r.Add<UIAlpha>("UIAlpha")
      .Field("Alpha", &AlphaGroup::Alpha)
      .Method("SetAlpha", &UIAlpha::SetAlpha);
}

}  // namespace cj
