// SPDX-License-Identifier: MIT
// One frame of the station while the longest train of the last level drives: the real scene
// "GameTrains" with every component of the game (clock, bell physics, timetable, stars), and
// the level-8 train of seven cars driven to the exit and back without a stop in between. The
// frames are timed one by one, so that the counters give the slow ones too (p99).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/game_components.hpp"
#include "driving/engine_driver.hpp"
#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/assets.hpp"
#include "station/game_screen_trains.hpp"
#include "trains/car.hpp"
#include "trains/spawn_train.hpp"

namespace {

using namespace cj;

void StationFrameLongestTrain(benchmark::State& state) {
  Harness h;
  RegisterGameComponents(h.Reg());
  h.Rt().Service<Assets>().SetRoot(Assets::DefaultRoot());
  h.LoadScene("GameTrains");
  h.Rt().Trace().Parse("");
  h.Log().SetCapture(false);
  h.Log().SetEchoToStderr(false);
  h.Steps(10);
  auto* game = h.Rt().FindComponent<GameScreenTrains>();
  if (!game || game->TrainPrefabs.size() < 8)
    return state.SkipWithError("no station game in the scene");
  const Rails::TrainDescription& train = game->TrainPrefabs.back();
  const int longest = static_cast<int>(train.Cars.size());
  Rails::Car* head = Rails::SpawnTrain(h.Rt(), train, longest, game->TrainSpawnPosition,
                                       Rails::Direction::Backward);
  if (!head || head->GetTrainLength() != longest)
    return state.SkipWithError("the longest train was not laid out");
  h.Step();
  auto* driver = head->GetObject().GetComponent<Rails::EngineDriver>();
  if (!driver) return state.SkipWithError("the train has no driver");
  // back and forth between two points far apart, turning before it stops at either
  const Transform& rail = game->Rail->GetTransform();
  const Vec3 ends[2] = {rail.TransformPoint(game->CoordsExit.back()), game->TrainSpawnPosition};
  int heading = 0;
  driver->SetGoal(ends[heading]);

  std::vector<double> micros;
  micros.reserve(1 << 16);
  float travelled = 0;
  Vec3 last = driver->GetTransform().Position();
  for (auto _ : state) {
    if (Vec3::Distance(driver->GetTransform().Position(), ends[heading]) < 6.0f) {
      heading = 1 - heading;
      driver->SetGoal(ends[heading]);
    }
    auto t0 = std::chrono::steady_clock::now();
    h.Step();
    auto t1 = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    Vec3 now = driver->GetTransform().Position();
    travelled += Vec3::Distance(now, last);
    last = now;
  }
  if (travelled < 1.0f && state.iterations() > 600) state.SkipWithError("the train did not drive");
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros.empty() ? 0.0 : micros[static_cast<size_t>(q * (micros.size() - 1))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = at(1.0);
  state.counters["cars"] = head->GetTrainLength();
  state.counters["units_driven"] = travelled;
}
BENCHMARK(StationFrameLongestTrain)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

}  // namespace
