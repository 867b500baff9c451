// SPDX-License-Identifier: MIT
// Pictures: an SVG either fails the check that comes before the rasteriser (and is drawn as the
// placeholder), or the real rasteriser takes it without a crash and within the time limit.
#include <memory>
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/render/svg_check.hpp"
#include "runtime/render/textures.hpp"

CJ_CAMPAIGN_MUTATOR("")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto rasterizer = std::make_shared<cj::SdlRasterizer>();
  cj::FuzzDataFolder::Write("art/fuzz.svg", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  auto& textures = h.Rt().Service<cj::Textures>();
  textures.SetRasterizer(rasterizer);
  // as a sprite does, at its own size (fitted to the largest texture) and at a small one
  textures.Acquire("art/fuzz.svg", {0, 0}, 1);
  textures.Acquire("art/fuzz.svg", {0.5f, 0.5f}, 1);
  textures.FinishLoads();
  textures.SetRasterizer(nullptr);
  return 0;
}
