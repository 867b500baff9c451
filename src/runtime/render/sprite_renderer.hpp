// SPDX-License-Identifier: MIT
#pragma once
// An SVG sprite drawn as a quad around its pivot. The picture is rasterised when the sprite is
// created (scene load) through the shared texture cache, never in a frame.
#include <string>

#include "runtime/data/asset_path.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/texture.hpp"

namespace cj {

class SpriteRenderer : public Renderer {
 public:
  AssetPath Sprite;        // "art/clock/dial.svg"; empty draws nothing
  Vec2 Pivot{0.5f, 0.5f};  // 0..1 of the picture, from its bottom left
  // World units; zero: the SVG's own size at Textures::kPixelsPerUnit (100 SVG px a unit).
  Vec2 Size{0, 0};
  bool FlipX = false;
  bool FlipY = false;
  // Backdrops (sky, grass, walls): each edge of the picture that reaches the border of the
  // camera's design area runs on to the edge of the screen, its outermost pixels repeated, so
  // that a screen of any shape shows no bar. Drawn unrotated.
  bool RunOn = false;

  // Shows another sprite (rasterised now if it was not yet: load it with the scene, e.g. with
  // Textures::Acquire in OnLoad).
  void SetSprite(const AssetPath& sprite);
  // Clears the sprite: nothing is drawn.
  void ClearSprite() { SetSprite({}); }
  // The file name of the sprite without folder and extension ("dial"), or "".
  std::string SpriteName() const;
  static std::string SpriteNameOf(const AssetPath& sprite);
  // The drawn size in world units before the object's scale (zero while there is no picture).
  Vec2 DrawSize() const;
  // The sprite's rectangle in the object's local space: bottom left and top right.
  void LocalBounds(Vec2& min, Vec2& max) const;
  const TextureRef& GetTexture() const { return _texture; }
  // What is drawn: the sprite, else the material's "_MainTex"; null when neither is there.
  const Texture* Picture() const;

  // The picture is rasterised when the scene is read, also for inactive objects.
  void OnLoad() override;
  void Draw(DrawList& list, float alpha) override;

 protected:
  // Draws `texture` stretched over the local rectangle min..max.
  void DrawQuad(DrawList& list, const Texture* texture, Vec2 min, Vec2 max, float alpha);

 private:
  void Acquire();
  void DrawRunOn(DrawList& list, const Texture* texture, Vec2 min, Vec2 max, float alpha);
  TextureRef _texture;
  AssetPath _loaded;
};

}  // namespace cj
