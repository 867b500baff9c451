// SPDX-License-Identifier: MIT
#pragma once
// A harness with the render components and a rasterizer that only counts and makes blank
// pictures of the asked size, so that draw lists can be checked without GL.
#include <memory>
#include <string>

#include "platform/headless/harness.hpp"
#include "runtime/render/rasterizer.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

class BlankRasterizer : public Rasterizer {
 public:
  int Svgs = 0;
  int Texts = 0;
  bool LeftHalfOnly = false;  // pictures empty (transparent) on their right half
  std::optional<Image> RasterizeSvg(const std::string&, int w, int h) override {
    ++Svgs;
    Image img;
    img.Width = w;
    img.Height = h;
    img.Rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    if (LeftHalfOnly)
      for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) img.Rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 0;
    return img;
  }
  Image RasterizeText(const std::string& text, int pixelHeight, TextAlignment) override {
    ++Texts;
    Image img;
    if (text.empty()) return img;
    img.Width = static_cast<int>(text.size()) * pixelHeight / 2;
    img.Height = pixelHeight;
    img.Rgba.assign(static_cast<size_t>(img.Width) * img.Height * 4, 255);
    return img;
  }
};

struct RenderHarness {
  Harness h;
  std::shared_ptr<BlankRasterizer> raster = std::make_shared<BlankRasterizer>();
  explicit RenderHarness(bool withRasterizer = true) {
    RegisterRenderComponents(h.Reg());
    if (withRasterizer) h.Rt().Service<Textures>().SetRasterizer(raster);
  }
};

}  // namespace cj
