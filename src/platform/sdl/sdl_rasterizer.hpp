// SPDX-License-Identifier: MIT
#pragma once
// Rasterises SVG sprites with SDL2_image and texts with SDL2_ttf. The font is DejaVu Sans from
// the system's fonts (Debian's fonts-dejavu-core), looked up when the first text is drawn.
#include <map>
#include <string>

#include "runtime/render/rasterizer.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_PixelFormat;

namespace cj {

class SdlRasterizer : public Rasterizer {
 public:
  // Where the font is looked for, in order: $CJ_FONT, then this.
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // `concurrent`: whether the SVGs of a load may rasterise on several threads (not where no
  // thread can start, as in a browser page).
  explicit SdlRasterizer(bool concurrent = true);
  ~SdlRasterizer() override;
  SdlRasterizer(const SdlRasterizer&) = delete;
  SdlRasterizer& operator=(const SdlRasterizer&) = delete;

  std::optional<Image> RasterizeSvg(const std::string& svgText, int widthPx, int heightPx) override;
  // Each SVG gets its own parser, rasteriser and surfaces, and SDL keeps its error per thread.
  bool RasterizesSvgConcurrently() const override { return _concurrent; }
  // Throws a GameError naming the font once when it can't be opened; empty images after that.
  Image RasterizeText(const std::string& utf8, int pixelHeight, TextAlignment alignment) override;

 private:
  TTF_Font* FontFor(int pixelHeight);
  bool _concurrent = true;
  bool _ttfReady = false;
  bool _fontFailed = false;
  std::string _fontPath;
  std::map<int, TTF_Font*> _fonts;  // by line height in pixels
  SDL_PixelFormat* _svgFormat = nullptr;
};

}  // namespace cj
