// SPDX-License-Identifier: MIT
// Frames of the Sandbox scene: the game logic alone (step), building the draw list, and whole
// frames drawn through GL on SDL's offscreen driver (Mesa's llvmpipe here), waiting for the
// picture to be finished, with and without the debug overlay. Counters: draw calls and renderers
// per frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "fx/fx_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/render/render_queue.hpp"
#include "runtime/ui/debug_overlay.hpp"
#include "runtime/ui/ui_components.hpp"

namespace {

using namespace cj;

struct Sandbox {
  Harness h;
  std::unique_ptr<OffscreenView> view;
  std::string error;
  explicit Sandbox(bool withGl) {
    RegisterAnimComponents(h.Reg());
    RegisterUiComponents(h.Reg());
    RegisterFxComponents(h.Reg());
    if (withGl) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      view = OffscreenView::Open(h.Rt(), 1280, 720, error);
    }
    h.LoadScene("Sandbox");
    h.Steps(60);  // the fountain is full
  }
};

void BM_SandboxStep(benchmark::State& state) {
  Sandbox s(false);
  for (auto _ : state) s.h.Step();
}
BENCHMARK(BM_SandboxStep);

void BM_SandboxDrawList(benchmark::State& state) {
  Sandbox s(true);
  if (!s.view) return state.SkipWithError(s.error.c_str());
  auto& queue = s.h.Rt().Service<RenderQueue>();
  for (auto _ : state) {
    s.h.Step();
    benchmark::DoNotOptimize(queue.Build().Vertices.data());
  }
  state.counters["renderers"] = queue.Last().Items;
  state.counters["batches"] = static_cast<double>(queue.Last().Batches.size());
}
BENCHMARK(BM_SandboxDrawList);

// Argument 1: with the debug overlay (its figures and the shapes' panel) drawn over the scene.
void BM_SandboxFrameGl(benchmark::State& state) {
  Sandbox s(true);
  if (!s.view) return state.SkipWithError(s.error.c_str());
  s.h.Rt().Service<DebugOverlay>().SetVisible(state.range(0) == 1);
  for (auto _ : state) {
    s.h.Step();
    s.view->View().Draw();
    glFinish();
  }
  state.counters["draw_calls"] = s.view->View().DrawCalls();
  state.counters["renderers"] = s.h.Rt().Service<RenderQueue>().Last().Items;
}
BENCHMARK(BM_SandboxFrameGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
