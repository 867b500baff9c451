#pragma once
// Pixels on the CPU: rows from the top, 8-bit RGBA, straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

namespace cj {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
};

}  // namespace cj
