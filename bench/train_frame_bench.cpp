// SPDX-License-Identifier: MIT
// One frame of a train of twelve cars running round a ring of sixteen short curves at a fixed
// speed: every car follows the locomotive, most of them more than one joint away from it, and
// takes the locomotive's way at each joint. Checks first that the train holds together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"
#include "rails/rails_components.hpp"
#include "rails/slider.hpp"
#include "rails/world.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/type_builder.hpp"
#include "trains/car.hpp"
#include "trains/i_train_engine.hpp"
#include "trains/spawn_train.hpp"
#include "trains/train_components.hpp"
#include "trains/train_description.hpp"

namespace {

using namespace cj;
using namespace cj::Rails;

// A locomotive that runs at a fixed speed, and records the joints it crosses for its cars.
class RingEngine : public ITrainEngine {
 public:
  float Speed() const override { return 5; }
  Rails::Car* Car() const override { return GetObject().GetComponent<Rails::Car>(); }
  void OnStart() override {
    ISlider* slider = Car()->Slider();
    slider->SetCurveSelect([this](const RailTransformPtr& position, Direction direction) {
      RailTransformPtr next = PositionPastJoint(*position, direction);
      if (next) Route().RecordCrossing(position->Curve->GetFinishPoint(direction), *next->Curve);
      return next;
    });
  }
  void OnUpdate() override { Car()->Slider()->SetSpeed(5); }
};

std::string RingScene(int sides, float radius) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < sides; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
    const float b = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
    nlohmann::json from = {radius * std::cos(a), radius * std::sin(a), 0};
    nlohmann::json to = {radius * std::cos(b), radius * std::sin(b), 0};
    objects.push_back(
        {{"name", "Side" + std::to_string(i)},
         {"components",
          {{{"type", "RailCurve"},
            {"Spline", {{"Points", {from, to}}, {"Directions", {{1, 0, 0}, {1, 0, 0}}}}},
            {"StartPoint", {{"LocalPosition", from}}},
            {"FinishPoint", {{"LocalPosition", to}}}}}}});
  }
  nlohmann::json car = {
      {"name", "Wagon"},
      {"components", {{{"type", "Car"}, {"Width", 4}}, {{"type", "SliderComponent"}}}}};
  nlohmann::json loco = {
      {"name", "Loco"},
      {"components",
       {{{"type", "Car"}, {"Width", 4}}, {{"type", "SliderComponent"}}, {{"type", "RingEngine"}}}}};
  objects.push_back({{"name", "Templates"}, {"active", false}, {"children", {loco, car}}});
  return nlohmann::json{{"objects", objects}}.dump();
}

void TrainFrame(benchmark::State& state) {
  Harness h;
  RegisterRailsComponents(h.Reg());
  RegisterTrainComponents(h.Reg());
  h.Reg().Add<RingEngine>("RingEngine");
  h.Log().SetCapture(false);
  // a scene that does not load ends this benchmark, not the whole run
  try {
    h.Load(RingScene(16, 30));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  h.Step();
  TrainDescription train;
  train.Cars.emplace_back(h.Find("Templates/Loco"));
  for (int i = 0; i < 11; ++i) train.Cars.emplace_back(h.Find("Templates/Wagon"));
  Car* head = SpawnTrain(h.Rt(), train, 12, {30, 0, 0}, Direction::Backward);
  if (!head) {
    state.SkipWithError("no train");
    return;
  }
  std::vector<Car*> cars;
  head->ForEachCar([&](Car& c) { cars.push_back(&c); });
  h.Step();
  head->SetEngine(nullptr);
  // twice round the ring (188 units) before timing: every car must still keep its distance
  for (int i = 0; i < 60 * 38; ++i) h.Step(1.0f / 60);
  for (size_t i = 1; i < cars.size(); ++i) {
    const RailTransform& mine = *cars[i]->Slider()->Transform();
    const RailTransform& theirs = *head->Slider()->Transform();
    // along the rails, the shorter way round (a car keeps its straight distance at the spawn)
    const float apart = mine.Curve == theirs.Curve
                            ? World::Instance(h.Rt()).GetWorldDistance(mine, theirs)
                            : World::Instance(h.Rt()).FindWay(mine, theirs, 1000).Distance;
    if (std::fabs(apart - cars[i]->EngineDistance()) > 0.2f) {
      state.SkipWithError("the train came apart");
      return;
    }
  }
  for (auto _ : state) h.Step(1.0f / 60);
  benchmark::DoNotOptimize(head->GetTransform().Position());
}
BENCHMARK(TrainFrame);

}  // namespace
