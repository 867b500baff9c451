// SPDX-License-Identifier: MIT
#pragma once
// Turns SVG files and text into pixels. The SDL platform supplies one (SDL2_image, SDL2_ttf);
// without one (headless runs without GL) nothing is rasterised and nothing is drawn, but sizes
// are still known.
#include <optional>
#include <string>

#include "runtime/core/math.hpp"
#include "runtime/render/image.hpp"

namespace cj {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;
  // The SVG document rendered at `widthPx` x `heightPx`; nullopt when it can't be read.
  virtual std::optional<Image> RasterizeSvg(const std::string& svgText, int widthPx,
                                            int heightPx) = 0;
  // Whether RasterizeSvg may run on several threads at once; then a scene's sprites are
  // rasterised in parallel while it loads.
  virtual bool RasterizesSvgConcurrently() const { return false; }
  // UTF-8 text (lines split at '\n') with a font of `pixelHeight`; white on transparent, so
  // that the renderer's colour tints it. Empty text gives an empty image. Throws GameError when
  // the font is missing.
  virtual Image RasterizeText(const std::string& utf8, int pixelHeight,
                              TextAlignment alignment) = 0;
};

}  // namespace cj
