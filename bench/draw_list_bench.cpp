// SPDX-License-Identifier: MIT
// The draw list of the shipped scenes, built from the queue kept between frames (argument 1)
// against a queue built from nothing each frame, the whole tree walked (argument 0). GameCuckoo
// is built while a finger turns the minute hand, as in play; the others stand untouched. Only
// the build is timed, each after a frame of logic; `walks` counts the kept queue's walks of the
// tree a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "platform/sdl/offscreen_view.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/render_queue.hpp"

namespace {

using namespace cj;

const char* const kScenes[] = {"Welcome", "GameCuckoo", "GameTrains"};

void SceneDrawList(benchmark::State& state) {
  const int scene = static_cast<int>(state.range(0));
  const bool kept = state.range(1) == 1;
  Harness h;
  RegisterGameComponents(h.Reg());
  h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
  h.Rt().Trace().Parse("");
  h.Log().SetCapture(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto view = OffscreenView::Open(h.Rt(), 1280, 720, error);
  if (!view) return state.SkipWithError(error.c_str());
  h.LoadScene(kScenes[scene]);
  h.Steps(120);  // past the fades
  view->View().Draw();
  // a finger on the minute hand, a unit out from its axle, a quarter of a minute a frame
  const bool drag = scene == 1;
  Object* hand = drag ? h.Find("Clock/MinuteHand") : nullptr;
  if (drag && !hand) return state.SkipWithError("no Clock/MinuteHand");
  const Vec2 axle = drag ? hand->GetTransform().Position().xy() : Vec2{};
  const float angleBefore = drag ? hand->GetTransform().EulerAngles().z : 0;
  float minute = 50;
  auto fingerAt = [&h, axle](float m) {
    const float a = (90.0f - 6.0f * m) * kDeg2Rad;
    return h.WorldToScreen(axle + Vec2{std::cos(a), std::sin(a)});
  };
  if (drag) h.Input().FingerDown(1, fingerAt(minute));
  auto& queue = h.Rt().Service<RenderQueue>();
  const int walksBefore = queue.Collections();
  int items = 0;
  for (auto _ : state) {
    if (drag) {
      minute += 0.25f;
      h.Input().FingerMove(1, fingerAt(minute));
    }
    h.Step();
    const auto start = std::chrono::steady_clock::now();
    if (kept) {
      items = queue.Build().Items;
    } else {
      RenderQueue whole(h.Rt());
      items = whole.Build().Items;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (drag && std::fabs(hand->GetTransform().EulerAngles().z - angleBefore) < 1e-3f)
    return state.SkipWithError("the finger did not turn the minute hand");
  state.counters["renderers_drawn"] = items;
  if (kept)
    state.counters["walks"] =
        benchmark::Counter(queue.Collections() - walksBefore, benchmark::Counter::kAvgIterations);
  state.SetLabel(std::string(kScenes[scene]) + (kept ? " kept" : " whole"));
}
BENCHMARK(SceneDrawList)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
