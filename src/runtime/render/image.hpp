#pragma once
// Pixels on the CPU: rows from the top, 8-bit RGBA, straight (not premultiplied) alpha unless
// marked premultiplied (done off the main thread for a backend that blends that way).
#include <cstdint>
#include <vector>

namespace cj {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;
  bool Premultiplied = false;  // colours already multiplied by their alpha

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
