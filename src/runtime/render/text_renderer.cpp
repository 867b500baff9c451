// SPDX-License-Identifier: MIT
#include "runtime/render/text_renderer.hpp"

#include <cmath>

#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/draw_list.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

void TextRenderer::OnLoad() {
  Rasterize();
}

void TextRenderer::SetText(std::string text) {
  // Text alone is not enough: it may have been assigned directly and not rasterised yet.
  if (text == Text && text == _shown) return;
  Text = std::move(text);
  Rasterize();
}

void TextRenderer::Rasterize() {
  _shown = Text;
  _shownSize = FontSize;
  _shownMaxWidth = MaxWidth;
  _fit = 1;
  auto& textures = GetRuntime().Service<Textures>();
  Rasterizer* rasterizer = textures.GetRasterizer();
  if (!rasterizer) return;
  Vec3 s = GetTransform().LossyScale();
  float scale = std::max(std::fabs(s.x), std::fabs(s.y));
  float ppu = GetRuntime().MainCamera().PixelsPerUnit();
  _shownPpu = ppu;
  if (!_texture) _texture = textures.MakeOwned("text");
  auto draw = [&] {
    _pixelHeight = std::clamp(static_cast<int>(std::lround(FontSize * _fit * scale * ppu)), 4, 512);
    try {
      _texture->Pixels = rasterizer->RasterizeText(Text, _pixelHeight, Alignment);
    } catch (const GameError& e) {
      Log().Error("{0}", e.what());
      _texture->Pixels = Image{};
    }
  };
  draw();
  // too wide: drawn again, smaller by as much as it is too wide (a little more, for rounding)
  for (int tries = 0; tries < 3 && MaxWidth > 0 && !_texture->Pixels.Empty(); ++tries) {
    const float width = static_cast<float>(_texture->Pixels.Width) * FontSize * _fit /
                        static_cast<float>(_pixelHeight);
    if (width <= MaxWidth) break;
    _fit *= MaxWidth / width * 0.98f;
    draw();
  }
  _texture->Width = _texture->Pixels.Width;
  _texture->Height = _texture->Pixels.Height;
  _texture->Valid = !_texture->Pixels.Empty();
  ++_texture->Version;
  textures.MarkChanged(_texture);
}

Vec2 TextRenderer::DrawSize() const {
  if (!_texture || !_texture->Drawable() || _pixelHeight <= 0) return {0, 0};
  float unit = FontSize * _fit / static_cast<float>(_pixelHeight);
  return {static_cast<float>(_texture->Width) * unit, static_cast<float>(_texture->Height) * unit};
}

void TextRenderer::LocalBounds(Vec2& min, Vec2& max) const {
  const Vec2 size = DrawSize();
  const float x0 = Alignment == TextAlignment::Left     ? 0
                   : Alignment == TextAlignment::Center ? -size.x / 2
                                                        : -size.x;
  min = {x0, -size.y / 2};
  max = {x0 + size.x, size.y / 2};
}

void TextRenderer::Draw(DrawList& list, float alpha) {
  // again at a new pixel density too (the window turned out larger than asked for)
  if (Text != _shown || FontSize != _shownSize || MaxWidth != _shownMaxWidth ||
      (_shownPpu > 0 && GetRuntime().MainCamera().PixelsPerUnit() != _shownPpu))
    Rasterize();
  if (!_texture || !_texture->Drawable()) return;
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  Vec2 min, max;
  LocalBounds(min, max);
  const Transform& t = GetTransform();
  Vec2 corners[4] = {
      t.TransformPoint({min.x, max.y, 0}).xy(), t.TransformPoint({max.x, max.y, 0}).xy(),
      t.TransformPoint({max.x, min.y, 0}).xy(), t.TransformPoint({min.x, min.y, 0}).xy()};
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(_texture.get(), material, DrawOverrides());
  list.Quad(corners, 0, 0, 1, 1, c);
}

}  // namespace cj
