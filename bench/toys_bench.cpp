// SPDX-License-Identifier: MIT
// The cuckoo clock's toys. ToysPhysicsStep: the physics step of GameCuckoo with every toy, once
// through our runtime (OnPhysicsStep of the scene's components, taking over moved objects, the
// Box2D step, writing poses back) and once as the same bodies stepped in raw Box2D, in one run,
// reported as a ratio; both are checked to give the same poses first. CuckooFrameWithFingers: a
// whole frame of GameCuckoo's logic and physics while two fingers drag toys and a third turns the
// minute hand, with its median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/game_components.hpp"
#include "clock/clock_hand_connector.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/prefs.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "toys/accel_shaker.hpp"
#include "toys/animated_torque.hpp"

namespace {

using namespace cj;
using Clock = std::chrono::steady_clock;

// GameCuckoo as the third opening (no tutorial), with neither trace nor log lines kept.
void OpenCuckoo(Harness& h) {
  RegisterGameComponents(h.Reg());
  h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
  h.Rt().Prefs().SetInt("NumStarts", 2);
  h.Rt().Device().OverrideTime({10, 0, 0});
  h.Rt().Trace().Parse("");
  h.Log().SetCapture(false);
  h.Rt().ChangeScene("GameCuckoo");
}

// Two copies of the scene, made alike: one stepped through the runtime, the other's Box2D world
// stepped raw, with the same torques and kicks, so that both must end up bit for bit alike.
struct TwoWorlds {
  Harness h, rawHarness;
  PhysicsWorld* physics = nullptr;
  b2World* raw = nullptr;
  std::vector<b2Body*> runtimeBodies, rawBodies;
  std::vector<AnimatedTorque*> torques;
  std::vector<b2Body*> rawTorqueBodies;
  std::vector<AccelShaker*> shakers;
  long long steps = 0;

  explicit TwoWorlds(float carTorque) {
    for (Harness* each : {&h, &rawHarness}) {
      OpenCuckoo(*each);
      // starts the scene (the hands take the device's time) and takes their moves into Box2D
      each->Rt().Step(0);
      each->Rt().Service<PhysicsWorld>().SyncFromObjects();
      for (AnimatedTorque* t : each->Rt().FindComponents<AnimatedTorque>()) t->Torque = carTorque;
    }
    physics = &h.Rt().Service<PhysicsWorld>();
    raw = &rawHarness.Rt().Service<PhysicsWorld>().World();
    for (b2Body* b = physics->World().GetBodyList(); b; b = b->GetNext())
      runtimeBodies.push_back(b);
    for (b2Body* b = raw->GetBodyList(); b; b = b->GetNext()) rawBodies.push_back(b);
    torques = h.Rt().FindComponents<AnimatedTorque>();
    for (AnimatedTorque* t : rawHarness.Rt().FindComponents<AnimatedTorque>())
      rawTorqueBodies.push_back(t->GetObject().GetComponent<Rigidbody2D>()->Body());
    shakers = h.Rt().FindComponents<AccelShaker>();
  }
  // Every so often both get the same kick, so that the ball and the bell keep moving.
  void Kick() {
    if (steps % 240 != 0) return;
    const b2Vec2 kick(steps % 480 ? 0.6f : -0.6f, 1.2f);
    for (size_t i = 0; i < runtimeBodies.size(); ++i)
      if (runtimeBodies[i]->GetType() == b2_dynamicBody) {
        runtimeBodies[i]->ApplyLinearImpulseToCenter(runtimeBodies[i]->GetMass() * kick, true);
        rawBodies[i]->ApplyLinearImpulseToCenter(rawBodies[i]->GetMass() * kick, true);
      }
  }
  void StepRuntime() { h.Rt().PhysicsStep(); }
  void StepRaw() {
    for (size_t i = 0; i < torques.size(); ++i)
      if (torques[i]->Torque != 0) rawTorqueBodies[i]->ApplyTorque(torques[i]->Torque, true);
    raw->Step(GameTime::kPhysicsStep, PhysicsWorld::kVelocityIterations,
              PhysicsWorld::kPositionIterations);
  }
  // The largest difference of position between the two worlds' bodies.
  float Difference() const {
    float most = 0;
    for (size_t i = 0; i < runtimeBodies.size(); ++i)
      most =
          std::max(most, b2Distance(runtimeBodies[i]->GetPosition(), rawBodies[i]->GetPosition()));
    return most;
  }
  int Awake() const {
    int n = 0;
    for (b2Body* b : runtimeBodies) n += b->IsAwake() && b->GetType() != b2_staticBody;
    return n;
  }
};

void ToysPhysicsStep(benchmark::State& state) {
  const bool atRest = state.range(0) == 0;
  TwoWorlds w(atRest ? 0.0f : -0.04f);
  for (int i = 0; i < 600; ++i, ++w.steps) {
    if (!atRest) w.Kick();
    w.StepRuntime();
    w.StepRaw();
  }
  if (w.runtimeBodies.size() != w.rawBodies.size() || w.Difference() != 0) {
    state.SkipWithError("the runtime and raw Box2D went apart");
    return;
  }
  double runtimeSeconds = 0, rawSeconds = 0;
  int awake = 0;
  for (auto _ : state) {
    if (!atRest) w.Kick();
    auto t0 = Clock::now();
    w.StepRuntime();
    auto t1 = Clock::now();
    w.StepRaw();
    auto t2 = Clock::now();
    ++w.steps;
    runtimeSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    awake += w.Awake();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["runtime_us"] = runtimeSeconds / n * 1e6;
  state.counters["raw_box2d_us"] = rawSeconds / n * 1e6;
  state.counters["ratio"] = runtimeSeconds / rawSeconds;
  state.counters["awake_bodies"] = awake / n;
  state.counters["bodies"] = static_cast<double>(w.runtimeBodies.size());
  state.counters["same_poses"] = w.Difference() == 0 ? 1 : 0;
}
// 1: the car drives and the ball and bell are kicked now and then; 0: everything at rest
BENCHMARK(ToysPhysicsStep)->Arg(1)->Arg(0)->UseManualTime();

void CuckooFrameWithFingers(benchmark::State& state) {
  Harness h;
  OpenCuckoo(h);
  h.Steps(30);
  const Vec2 dial{-2.5f, 0.379f};
  auto circle = [](Vec2 c, float r, float turns) {
    const float a = turns * 2 * kPi;
    return Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a)};
  };
  auto handAt = [&](float minute) {
    const float a = (90.0f - 6.0f * minute) * kDeg2Rad;
    return Vec2{dial.x + 1.2f * std::cos(a), dial.y + 1.2f * std::sin(a)};
  };
  const Vec2 ball = h.Get<Rigidbody2D>("Toys/Ball")->Position();
  const Vec2 bell = h.Get<Rigidbody2D>("Toys/Bell/Bell")->Position() + Vec2{0, -0.4f};
  const Vec2 ballCentre{-6.2f, -2.0f}, bellCentre{5.6f, 1.8f};
  float minute = 0.3f, turn = 0;
  h.Input().FingerDown(1, h.WorldToScreen(ball));
  h.Input().FingerDown(2, h.WorldToScreen(bell));
  h.Input().FingerDown(3, h.WorldToScreen(handAt(minute)));
  h.Step();
  auto frame = [&] {
    minute += 1.0f / 3.0f;
    turn += 1.0f / 240.0f;
    h.Input().FingerMove(1, h.WorldToScreen(circle(ballCentre, 1.0f, turn)));
    h.Input().FingerMove(2, h.WorldToScreen(circle(bellCentre, 0.6f, -turn)));
    h.Input().FingerMove(3, h.WorldToScreen(handAt(minute)));
    h.Step();
  };
  // the fingers must really drag: the hand turns an hour in 180 frames and the ball follows
  auto* connector = h.Get<ClockHandConnector>("Clock/MinuteHand");
  const int startHour = connector->CountedHour();
  for (int i = 0; i < 240; ++i) frame();
  const float ballOff =
      Vec2::Distance(h.Get<Rigidbody2D>("Toys/Ball")->Position(), circle(ballCentre, 1.0f, turn));
  if (connector->CountedHour() == startHour || ballOff > 1.0f) {
    state.SkipWithError("the fingers did not turn the hand or drag the ball");
    return;
  }
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = Clock::now();
    frame();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["max_us"] = us.back();
}
BENCHMARK(CuckooFrameWithFingers);

}  // namespace
