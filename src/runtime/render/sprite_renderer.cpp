#include "runtime/render/sprite_renderer.hpp"

#include <cmath>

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
  _texture = GetRuntime().Service<Textures>().Acquire(Sprite.Path, Size,
                                                      std::max(std::fabs(s.x), std::fabs(s.y)));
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
  DrawQuad(list, picture == _texture.get() ? picture : nullptr, min, max, alpha);
}

void SpriteRenderer::DrawQuad(DrawList& list, const Texture* texture, Vec2 min, Vec2 max,
                              float alpha) {
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  const Transform& t = GetTransform();
  Vec2 corners[4] = {
      t.TransformPoint({min.x, max.y, 0}).xy(), t.TransformPoint({max.x, max.y, 0}).xy(),
      t.TransformPoint({max.x, min.y, 0}).xy(), t.TransformPoint({min.x, min.y, 0}).xy()};
  float u0 = FlipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  float v0 = FlipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(texture, material, DrawOverrides());
  list.Quad(corners, u0, v0, u1, v1, c);
}

}  // namespace cj
