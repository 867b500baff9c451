// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_texture.hpp"

#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/draw_list.hpp"
#include "runtime/render/materials.hpp"

namespace cj {

void UITexture::OnLoad() {
  // a cover's picture is rasterised at the size of the view
  if (FullScreen && (Size.x <= 0 || Size.y <= 0)) Size = MainCamera().ViewSize();
  SpriteRenderer::OnLoad();
}

void UITexture::Draw(DrawList& list, float alpha) {
  if (!FullScreen) {
    SpriteRenderer::Draw(list, alpha);
    return;
  }
  const Camera& cam = MainCamera();
  // the cover spans the visible view; a little more, so that no edge pixel shows through
  Vec2 half = cam.ViewSize() / 2 + Vec2{0.01f, 0.01f};
  Vec2 corners[4] = {{cam.Position.x - half.x, cam.Position.y + half.y},
                     {cam.Position.x + half.x, cam.Position.y + half.y},
                     {cam.Position.x + half.x, cam.Position.y - half.y},
                     {cam.Position.x - half.x, cam.Position.y - half.y}};
  const Texture* texture = nullptr;
  if (!Sprite.Empty()) {
    if (!GetTexture() || !GetTexture()->Drawable()) return;
    texture = GetTexture().get();
  }
  const cj::Material* material =
      Material ? Material.get() : GetRuntime().Service<Materials>().Default().get();
  if (material->Missing) return;
  cj::Color c = Color;
  c.a *= alpha;
  list.Use(texture, material, Overrides().Empty() ? nullptr : &Overrides());
  list.Quad(corners, 0, 0, 1, 1, c);
}

}  // namespace cj
