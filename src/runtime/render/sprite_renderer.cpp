// SPDX-License-Identifier: MIT
#include "runtime/render/sprite_renderer.hpp"

#include <cmath>

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/draw_list.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

void SpriteRenderer::OnLoad() {
  Acquire();
}

void SpriteRenderer::Acquire() {
  _loaded = Sprite;
  if (Sprite.Empty()) {
    _texture.reset();
    return;
  }
  Vec3 s = GetTransform().LossyScale();
  _texture = GetRuntime().Service<Textures>().Acquire(
      Sprite.Path, Size, std::max(std::fabs(s.x), std::fabs(s.y)),
      Sprite.FromOr(GetObject().Path() + ": SpriteRenderer.Sprite"));
}

void SpriteRenderer::SetSprite(const AssetPath& sprite) {
  Sprite = sprite;
  Acquire();
}

std::string SpriteRenderer::SpriteNameOf(const AssetPath& sprite) {
  const std::string& p = sprite.Path;
  size_t slash = p.find_last_of('/');
  std::string file = slash == std::string::npos ? p : p.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string SpriteRenderer::SpriteName() const {
  return SpriteNameOf(Sprite);
}

const Texture* SpriteRenderer::Picture() const {
  if (_texture && _texture->Valid) return _texture.get();
  // without a sprite of its own, the material's main texture is the picture (flip cards)
  const cj::Material* m = DrawMaterial();
  if (!m) return nullptr;
  auto it = m->Textures.find("_MainTex");
  if (it == m->Textures.end()) return nullptr;
  TextureRef t = GetRuntime().Service<Textures>().Find(it->second);
  return t && t->Valid ? t.get() : nullptr;
}

Vec2 SpriteRenderer::DrawSize() const {
  if (Size.x > 0 && Size.y > 0) return Size;
  if (const Texture* t = Picture()) return t->SourceSize / Textures::kPixelsPerUnit;
  return {0, 0};
}

void SpriteRenderer::LocalBounds(Vec2& min, Vec2& max) const {
  Vec2 size = DrawSize();
  min = {-Pivot.x * size.x, -Pivot.y * size.y};
  max = min + size;
}

void SpriteRenderer::Draw(DrawList& list, float alpha) {
  // a sprite set by assigning the field is picked up here; SetSprite does it at once
  if (!(_loaded == Sprite)) Acquire();
  const Texture* picture = Picture();
  if (!picture || !picture->Drawable()) return;
  Vec2 min, max;
  LocalBounds(min, max);
  // a material texture is bound from the material itself, so the batch names no main texture
  const Texture* texture = picture == _texture.get() ? picture : nullptr;
  if (RunOn)
    DrawRunOn(list, texture, min, max, alpha);
  else
    DrawQuad(list, texture, min, max, alpha);
}

void SpriteRenderer::DrawRunOn(DrawList& list, const Texture* texture, Vec2 min, Vec2 max,
                               float alpha) {
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  const Transform& t = GetTransform();
  const Vec2 a = t.TransformPoint({min.x, min.y, 0}).xy(),
             b = t.TransformPoint({max.x, max.y, 0}).xy();
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 size = hi - lo;
  if (size.x <= 0 || size.y <= 0) return;
  const Camera& cam = MainCamera();
  const Vec2 design = cam.DesignSize / 2, view = cam.ViewSize() / 2 + Vec2{0.01f, 0.01f};
  // an edge within this distance inside the design border counts as reaching it
  constexpr float kReach = 0.05f;
  auto runOn = [&](float& edge, float designBorder, float viewBorder, float outward) {
    if ((edge - designBorder) * outward >= -kReach && (viewBorder - edge) * outward > 0)
      edge = viewBorder;
  };
  Vec2 lo2 = lo, hi2 = hi;
  runOn(lo2.x, cam.Position.x - design.x, cam.Position.x - view.x, -1);
  runOn(hi2.x, cam.Position.x + design.x, cam.Position.x + view.x, 1);
  runOn(lo2.y, cam.Position.y - design.y, cam.Position.y - view.y, -1);
  runOn(hi2.y, cam.Position.y + design.y, cam.Position.y + view.y, 1);
  // the picture in the middle; each strip past an edge repeats the picture's outermost whole
  // pixels (a texel in, so that an edge pixel the rasteriser left half transparent does not show)
  const Texture* picture = Picture();
  const float inU =
      picture && picture->Width > 0 ? 1.5f / static_cast<float>(picture->Width) : 0.0f;
  const float inV =
      picture && picture->Height > 0 ? 1.5f / static_cast<float>(picture->Height) : 0.0f;
  struct Span {
    float from, to, t0,
        t1;  // world interval (left to right, bottom to top), texture coordinates at its ends
  };
  // where an edge runs on, the picture itself ends on that same pixel, so that no seam shows
  const float left = lo2.x < lo.x ? inU : 0, right = hi2.x > hi.x ? 1 - inU : 1;
  const float top = hi2.y > hi.y ? inV : 0, bottom = lo2.y < lo.y ? 1 - inV : 1;
  const Span xs[3] = {
      {lo2.x, lo.x, left, left}, {lo.x, hi.x, left, right}, {hi.x, hi2.x, right, right}};
  // v = 0 at the top of the picture
  const Span ys[3] = {
      {hi.y, hi2.y, top, top}, {lo.y, hi.y, bottom, top}, {lo2.y, lo.y, bottom, bottom}};
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(texture, material, DrawOverrides());
  for (const Span& y : ys) {
    if (y.to - y.from <= 0) continue;
    for (const Span& x : xs) {
      if (x.to - x.from <= 0) continue;
      float u0 = x.t0, u1 = x.t1, vBottom = y.t0, vTop = y.t1;
      if (FlipX) u0 = 1 - u0, u1 = 1 - u1;
      if (FlipY) vTop = 1 - vTop, vBottom = 1 - vBottom;
      Vec2 corners[4] = {{x.from, y.to}, {x.to, y.to}, {x.to, y.from}, {x.from, y.from}};
      list.Quad(corners, u0, vTop, u1, vBottom, c);
    }
  }
}

void SpriteRenderer::DrawQuad(DrawList& list, const Texture* texture, Vec2 min, Vec2 max,
                              float alpha) {
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  // the quad covers only the part of the picture that shows anything: in a layered character
  // (eyes, beak, wings) most of each layer is empty
  float fx0 = 0, fx1 = 1, fy0 = 0, fy1 = 1;  // of the local rectangle, y from the bottom
  if (texture) {
    fx0 = FlipX ? 1 - texture->ContentU1 : texture->ContentU0;
    fx1 = FlipX ? 1 - texture->ContentU0 : texture->ContentU1;
    fy0 = FlipY ? texture->ContentV0 : 1 - texture->ContentV1;
    fy1 = FlipY ? texture->ContentV1 : 1 - texture->ContentV0;
    if (fx1 <= fx0 || fy1 <= fy0) return;  // a picture with nothing in it
  }
  const Vec2 size = max - min;
  const Vec2 lo{min.x + size.x * fx0, min.y + size.y * fy0},
      hi{min.x + size.x * fx1, min.y + size.y * fy1};
  const Transform& t = GetTransform();
  Vec2 corners[4] = {t.TransformPoint({lo.x, hi.y, 0}).xy(), t.TransformPoint({hi.x, hi.y, 0}).xy(),
                     t.TransformPoint({hi.x, lo.y, 0}).xy(),
                     t.TransformPoint({lo.x, lo.y, 0}).xy()};
  auto u = [&](float fx) { return FlipX ? 1 - fx : fx; };
  auto v = [&](float fy) { return FlipY ? fy : 1 - fy; };
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(texture, material, DrawOverrides());
  list.Quad(corners, u(fx0), v(fy1), u(fx1), v(fy0), c);
}

}  // namespace cj
