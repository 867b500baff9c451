// SPDX-License-Identifier: MIT
// What each physics toy adds to a frame: GameCuckoo with N more balls like its own (a rigid body,
// a circle, an animator, a shaker and a picture each), shaken left and right by the accelerometer
// so that every ball keeps moving, one whole frame of logic and physics (Runtime::Step) timed per
// iteration. The counters give the frame's cost and its cost per extra ball over the scene with
// none, and how much of it is Box2D's own step (b2World's profile), so that what our runtime
// adds per ball shows apart from the solver's share; compare BallGrowth/0, /16, /64 and /256.
// The extra balls are not bullets: a heap of bullets touching each other is Box2D's
// continuous-collision solver's cost alone, whatever carries it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game_components.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace {

using namespace cj;

void BallGrowth(benchmark::State& state) {
  const int extra = static_cast<int>(state.range(0));
  Harness h;
  RegisterGameComponents(h.Reg());
  h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
  h.Rt().Prefs().SetInt("NumStarts", 2);  // no tutorial
  h.Rt().Device().OverrideTime({10, 0, 0});
  h.Rt().Trace().Parse("");
  h.Log().SetCapture(false);
  h.Rt().ChangeScene("GameCuckoo");
  h.Step();
  Object* ball = h.Find("Toys/Ball");
  if (!ball) {
    state.SkipWithError("GameCuckoo has no Ball");
    return;
  }
  // the extra balls, at half the size, stand apart in a grid of 30 a row over the floor, inside
  // the walls (256 fill nine rows)
  for (int i = 0; i < extra; ++i) {
    Object* copy = h.Rt().Instantiate(*ball, ball->Parent());
    copy->GetTransform().SetLocalScale({0.45f, 0.45f, 1});
    if (auto* body = copy->GetComponent<Rigidbody2D>()) body->Bullet = false;
    copy->GetTransform().SetPosition({-7.6f + 0.52f * static_cast<float>(i % 30),
                                      -2.8f + 0.52f * static_cast<float>(i / 30), 0});
  }
  auto& input = h.Rt().Service<InputState>();
  long long frame = 0;
  auto shake = [&] {
    // a shake every half second keeps every ball awake and rolling
    float x = (frame / 30) % 2 ? 1.0f : -1.0f;
    input.SetAcceleration({x, -1.0f, 0});
    ++frame;
  };
  for (int i = 0; i < 120; ++i) {
    shake();
    h.Step();
  }
  b2World& box2d = h.Rt().Service<PhysicsWorld>().World();
  double wholeUs = 0, box2dUs = 0;
  long long frames = 0;
  for (auto _ : state) {
    shake();
    auto start = std::chrono::steady_clock::now();
    const long long stepsBefore = h.Rt().Service<PhysicsWorld>().StepCount();
    h.Step();
    wholeUs +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    // the profile holds the last step's time; a frame makes about one
    if (h.Rt().Service<PhysicsWorld>().StepCount() != stepsBefore)
      box2dUs += 1000.0 * static_cast<double>(box2d.GetProfile().step);
    ++frames;
  }
  const double perFrame = wholeUs / static_cast<double>(frames);
  const double box2dPerFrame = box2dUs / static_cast<double>(frames);
  state.counters["balls"] = extra;
  state.counters["frame_us"] = perFrame;
  state.counters["box2d_us"] = box2dPerFrame;
  state.counters["ours_us"] = perFrame - box2dPerFrame;
}
BENCHMARK(BallGrowth)->Arg(0)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
