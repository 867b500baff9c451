// SPDX-License-Identifier: MIT
#pragma once
// A picture that renderers draw: an SVG sprite rasterised when a scene loads, or a text. The
// pixels stay on the CPU until a render backend uploads them (Handle) and drops them.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/math.hpp"
#include "runtime/render/image.hpp"

namespace cj {

struct Texture {
  std::string Key;     // the asset path, or "text" for a text's own texture
  Vec2 SourceSize;     // the picture's own size in its pixels (an SVG's width and height)
  bool Valid = false;  // false: missing or unreadable, draws nothing
  int Width = 0;       // rasterised pixels, 0 while not rasterised
  int Height = 0;
  Image Pixels;         // waiting for upload; empty once uploaded
  unsigned Handle = 0;  // the backend's texture name
  int Version = 0;      // grows when the pixels change, so the backend uploads them again
  // The part of the picture that shows anything, in texture coordinates (v = 0 at the top), a
  // texel wider on each side for filtering: a quad drawn over this part alone looks the same
  // and shades fewer pixels.
  float ContentU0 = 0, ContentV0 = 0, ContentU1 = 1, ContentV1 = 1;
  // Every pixel wholly opaque: what it covers, drawn plainly, hides everything beneath.
  bool Opaque = false;
  // Where a dying texture leaves its backend handle for the backend to free.
  std::shared_ptr<std::vector<unsigned>> Graveyard;

  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() {
    if (Handle && Graveyard) Graveyard->push_back(Handle);
  }
  bool Drawable() const { return Valid && Width > 0 && Height > 0; }
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace cj
