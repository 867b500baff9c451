// SPDX-License-Identifier: MIT
#pragma once
// Writes pictures as PNG files (SDL2_image).
#include <string>

#include "runtime/render/image.hpp"

namespace cj {

class PngWriter {
 public:
  // False with the reason in `error` when the file can't be written.
  static bool Save(const Image& image, const std::string& path, std::string& error);
  // Reads a PNG back (tests); an empty image when it can't.
  static Image Load(const std::string& path);
};

}  // namespace cj
