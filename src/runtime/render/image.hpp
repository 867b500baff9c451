// SPDX-License-Identifier: MIT
#pragma once
// Pixels on the CPU: rows from the top, 8-bit RGBA, straight (not premultiplied) alpha unless
// marked premultiplied (done off the main thread for a backend that blends that way).
#include <cstdint>
#include <vector>

#include "runtime/render/pixel_allocator.hpp"

namespace cj {

struct Image {
  int Width = 0;
  int Height = 0;
  // a large buffer goes back to the system when freed
  std::vector<uint8_t, PixelAllocator<uint8_t>> Rgba;
  bool Premultiplied = false;  // colours already multiplied by their alpha
  // Where the pixels that are not wholly transparent lie, [X0, X1) x [Y0, Y1); the whole image
  // until FindContent has looked, and nothing in an image with none.
  struct Box {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  };
  Box Content;
  bool ContentFound = false;
  bool Opaque = false;  // every pixel wholly opaque (found by FindContent)

  // Finds Content and Opaque. A row is read from each end up to its first pixel that shows,
  // so that the margins of a sprite cost little; a picture is read whole only while opaque.
  void FindContent() {
    Box b{Width, Height, 0, 0};
    bool opaque = Width > 0 && Height > 0;
    for (int y = 0; y < Height; ++y) {
      const uint8_t* alpha = &Rgba[static_cast<size_t>(y) * Width * 4 + 3];
      int first = 0;
      while (first < Width && !alpha[first * 4]) ++first;
      if (first == Width) {
        opaque = false;
        continue;
      }
      int last = Width - 1;
      while (!alpha[last * 4]) --last;
      for (int x = 0; opaque && x < Width; ++x) opaque = alpha[x * 4] == 255;
      b.X0 = first < b.X0 ? first : b.X0;
      b.X1 = last + 1 > b.X1 ? last + 1 : b.X1;
      b.Y0 = y < b.Y0 ? y : b.Y0;
      b.Y1 = y + 1;
    }
    Content = b.X1 > b.X0 ? b : Box{};
    ContentFound = true;
    Opaque = opaque;
  }

  // Multiplies the colours by their alpha, rounding to nearest; once.
  void Premultiply() {
    if (Premultiplied) return;
    Premultiplied = true;
    for (size_t i = 0; i + 3 < Rgba.size(); i += 4) {
      unsigned a = Rgba[i + 3];
      for (size_t c = i; c < i + 3; ++c) Rgba[c] = static_cast<uint8_t>((Rgba[c] * a + 127) / 255);
    }
  }

  bool Empty() const { return Width <= 0 || Height <= 0; }
  const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
};

}  // namespace cj
