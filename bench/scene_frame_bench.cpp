// SPDX-License-Identifier: MIT
// The shipped scenes: a frame of game logic alone (headless, nothing touched), and, drawn
// through GL on SDL's offscreen driver, what a scene costs to come up (load, every picture
// rasterised and uploaded, the first frame drawn and finished) and how many textures a steady
// frame uploads (the counter must read 0); and a steady frame drawn, nothing touched: what share
// of the window it redraws, and what it costs with the drawing finished, against the same frame
// drawn whole.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"

namespace {

using namespace cj;

const char* const kScenes[] = {"Welcome", "GameCuckoo", "GameTrains"};

struct Scene {
  Harness h;
  std::unique_ptr<OffscreenView> view;
  std::string error;
  Scene(bool withGl) {
    RegisterGameComponents(h.Reg());
    h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
    h.Rt().Trace().Parse("");
    h.Log().SetCapture(false);
    if (withGl) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      view = OffscreenView::Open(h.Rt(), 1280, 720, error);
    }
  }
};

void SceneStep(benchmark::State& state) {
  Scene s(false);
  s.h.LoadScene(kScenes[state.range(0)]);
  s.h.Steps(120);  // past the fades
  for (auto _ : state) s.h.Step();
  state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(SceneStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void SceneFirstFrameGl(benchmark::State& state) {
  int uploads = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    Scene s(true);
    if (!s.view) return state.SkipWithError(s.error.c_str());
    s.h.LoadScene(kScenes[state.range(0)]);
    s.h.Step();
    s.view->View().Draw();
    glFinish();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    uploads = 0;
    for (int frame = 0; frame < 60; ++frame) {
      s.h.Step();
      s.view->View().Draw();
      uploads += s.view->View().UploadsLastFrame();
    }
  }
  state.counters["uploads_per_steady_frame"] = uploads / 60.0;
  state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(SceneFirstFrameGl)
    ->DenseRange(0, 2)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Argument 2: 0 draws each frame where it changed, 1 draws it whole.
void SceneIdleFrameGl(benchmark::State& state) {
  Scene s(true);
  if (!s.view) return state.SkipWithError(s.error.c_str());
  s.h.LoadScene(kScenes[state.range(0)]);
  s.h.Steps(120);
  GlRenderer& renderer = s.view->View().Renderer();
  s.view->View().Draw();
  double share = 0;
  long frames = 0;
  for (auto _ : state) {
    s.h.Step();
    if (state.range(1) == 1) renderer.Invalidate();
    s.view->View().Draw();
    glFinish();
    share += renderer.Changed() ? renderer.RedrawnShare() : 0;
    ++frames;
  }
  state.counters["redrawn_share"] = share / static_cast<double>(frames);
  state.SetLabel(std::string(kScenes[state.range(0)]) + (state.range(1) ? " whole" : " changed"));
}
BENCHMARK(SceneIdleFrameGl)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
