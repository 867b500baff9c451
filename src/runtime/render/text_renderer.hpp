// SPDX-License-Identifier: MIT
#pragma once
// World text (the 3D text component): UTF-8 text drawn in the object's plane with a font from the
// system's fonts (DejaVu Sans: Latin, Cyrillic, Greek). The text is rasterised when it is
// created and when it changes.
#include <array>
#include <string>

#include "runtime/render/rasterizer.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/texture.hpp"

namespace cj {

class TextRenderer : public Renderer {
 public:
  std::string Text;       // UTF-8; '\n' breaks lines
  float FontSize = 0.5f;  // world units from one line to the next
  // Left: the text starts at the object's origin; Center: centred on it; Right: ends at it.
  // Vertically the block is centred on the origin.
  TextAlignment Alignment = TextAlignment::Center;
  // World units before the object's scale; 0: no limit. A text wider than this is drawn at a
  // smaller size, so that it fits its box in every language.
  float MaxWidth = 0;

  void SetText(std::string text);
  const std::string& GetText() const { return Text; }
  // The text block's size in world units before the object's scale (zero without a rasterizer).
  Vec2 DrawSize() const;
  // The text block's corners in the object's space (zero without a rasterizer).
  void LocalBounds(Vec2& min, Vec2& max) const;
  const TextureRef& GetTexture() const { return _texture; }

  void OnLoad() override;
  void Draw(DrawList& list, float alpha) override;

 private:
  void Rasterize();
  TextureRef _texture;
  std::string _shown;
  float _shownSize = 0;
  float _shownMaxWidth = 0;
  float _fit = 1;       // the share of FontSize the text is drawn at, to stay within MaxWidth
  float _shownPpu = 0;  // the camera's pixels per unit it was rasterised at
  int _pixelHeight = 0;
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::array<const char*, 3> kNames{"Left", "Center", "Right"};
};

}  // namespace cj
