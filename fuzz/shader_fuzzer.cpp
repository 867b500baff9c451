// SPDX-License-Identifier: MIT
// Shaders: a fragment shader's text (or a vertex shader's, swapped in) is refused by its stage
// check, fails its compile or link with one error line, or builds; the driver never sees a text
// of the other stage. Needs a GL context without a display (SDL's offscreen driver).
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "campaign_mutator.hpp"
#include "fuzz_data_folder.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/gl_renderer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/textures.hpp"

namespace {
std::string VertexShader() {
  std::ifstream in(std::string(CJ_SOURCE_DIR) + "/assets/shaders/sprite.vert");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

CJ_CAMPAIGN_MUTATOR(VertexShader())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<cj::SdlVideo> video = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    cj::VideoConfig config;
    config.Width = config.Height = 16;
    config.Hidden = true;
    config.VSync = false;
    std::string error;
    auto opened = cj::SdlVideo::Open(config, error);
    if (!opened) std::abort();  // no GL context: nothing to fuzz
    return opened;
  }();
  cj::FuzzDataFolder::Write("shaders/fuzz.frag", data, size);
  cj::Harness h;
  cj::FuzzDataFolder::Prepare(h);
  cj::GlRenderer renderer(video->IsGles(), h.Rt().Service<cj::Assets>(),
                          h.Rt().Service<cj::Textures>(), h.Log());
  renderer.BuildShaders({"fuzz"});
  return 0;
}
