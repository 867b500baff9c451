// SPDX-License-Identifier: MIT
// Cars and trains: laying a train out, the chain of links, following the locomotive at a kept
// distance, and the train spawner.
#include <gtest/gtest.h>

#include "rails/rail_scene.hpp"
#include "rails/slider_component.hpp"
#include "rails/world.hpp"
#include "runtime/data/type_builder.hpp"
#include "trains/car.hpp"
#include "trains/i_train_engine.hpp"
#include "trains/spawn_train.hpp"
#include "trains/train_components.hpp"
#include "trains/train_spawner.hpp"

namespace cj::Rails {
namespace {

using testing::RailHarness;
using testing::Scene;
using testing::ToJson;

// A locomotive that runs at a fixed speed: its own slider moves by it, the cars follow.
class FakeEngine : public ITrainEngine {
 public:
  float FixedSpeed = 0;
  float Speed() const override { return FixedSpeed; }
  Rails::Car* Car() const override { return GetObject().GetComponent<Rails::Car>(); }
  void OnUpdate() override {
    if (auto* s = Car() ? Car()->Slider() : nullptr) s->SetSpeed(FixedSpeed);
  }
};

nlohmann::json Template(const std::string& name, float width, bool engine) {
  nlohmann::json comps = {{{"type", "Car"}, {"Width", width}}, {{"type", "SliderComponent"}}};
  if (engine) comps.push_back({{"type", "FakeEngine"}});
  return {{"name", name}, {"components", comps}};
}

class TrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTrainComponents(h.Reg());
    h.Reg().Add<FakeEngine>("FakeEngine").Field("FixedSpeed", &FakeEngine::FixedSpeed);
  }
  // A straight curve of 50 rail units at `scale`, and the car templates under an inactive
  // object: a locomotive (width 4) and two wagons (width 6 and 5).
  void Build(float scale = 1, bool withEngine = true) {
    Build({{"Main", {0, 0, 0}, {50, 0, 0}, 11, {0, 0, 0}, scale}}, withEngine);
  }
  void Build(const std::vector<testing::CurveSpec>& curves, bool withEngine = true) {
    nlohmann::json templates = {{"name", "Templates"},
                                {"active", false},
                                {"children",
                                 {Template("Loco", 4, withEngine), Template("Wagon", 6, false),
                                  Template("Tender", 5, false)}}};
    h.LoadAndStart(Scene(curves, {templates}));
    for (const char* name : {"Templates/Loco", "Templates/Wagon", "Templates/Tender"})
      train.Cars.emplace_back(h.Find(name));
  }
  Car* Spawn(int numCars, Vec3 at, Direction dir) {
    return SpawnTrain(h.Rt(), train, numCars, at, dir);
  }
  static std::vector<Car*> Visit(Car* from) {
    std::vector<Car*> seen;
    from->ForEachCar([&](Car& c) { seen.push_back(&c); });
    return seen;
  }
  static float Progress(Car* c) { return c->Slider()->Transform()->Progress; }
  // Drives the train at `speed` for `frames` frames of 1/60 s and returns the largest error of a
  // car's distance to its locomotive. The rails run straight along x: the world distance along
  // them is the x difference.
  float DriveAndMeasure(Car* head, float speed, int frames) {
    std::vector<Car*> cars = Visit(head);
    auto* engine = static_cast<FakeEngine*>(head->Engine());
    head->SetEngine(nullptr);
    h.Step();
    engine->FixedSpeed = speed;
    float worst = 0;
    for (int frame = 0; frame < frames; ++frame) {
      h.Step(1.0f / 60);
      for (size_t i = 1; i < cars.size(); ++i) {
        const float apart =
            std::fabs(cars[i]->GetTransform().Position().x - head->GetTransform().Position().x);
        worst = std::max(worst, std::fabs(apart - cars[i]->EngineDistance()));
      }
    }
    return worst;
  }
  RailHarness h;
  TrainDescription train;
};

TEST_F(TrainTest, SpawnLaysCarsOutAlongTheRailsAndLinksThem) {
  Build();
  Car* head = Spawn(3, {25, 0, 0}, Direction::Backward);
  ASSERT_NE(head, nullptr);
  std::vector<Car*> cars = Visit(head);
  ASSERT_EQ(cars.size(), 3u);
  // backwards from 25: centres at 23, 18 and 12.5 rail units
  EXPECT_NEAR(Progress(cars[0]), 0.46f, 1e-5f);
  EXPECT_NEAR(Progress(cars[1]), 0.36f, 1e-5f);
  EXPECT_NEAR(Progress(cars[2]), 0.25f, 1e-5f);
  EXPECT_NEAR(cars[2]->GetTransform().Position().x, 12.5f, 1e-4f);
  EXPECT_EQ(head->Link1.Get(), nullptr);
  EXPECT_EQ(cars[1]->Link1.Get(), head);
  EXPECT_EQ(cars[1]->Link2.Get(), cars[2]);
  EXPECT_EQ(cars[2]->Link2.Get(), nullptr);
  // every car follows the locomotive's driver, the locomotive included until a driver says not
  for (Car* c : cars) EXPECT_EQ(c->Engine(), head->GetObject().GetComponent<ITrainEngine>());
  EXPECT_NEAR(cars[2]->EngineDistance(), 10.5f, 1e-4f);
  // the train order from either end; the length from the middle
  EXPECT_EQ(Visit(cars[2]), (std::vector<Car*>{cars[2], cars[1], head}));
  EXPECT_EQ(cars[1]->GetTrainLength(), 3);
  EXPECT_EQ(Visit(cars[1]), (std::vector<Car*>{cars[1], head, cars[2]}));
}

TEST_F(TrainTest, SpawnMakesAtMostOneCarPerTemplateAndNothingOffTheRails) {
  Build();
  struct Case {
    int numCars;
    Vec3 at;
    int made;
  } cases[] = {{5, {25, 0, 0}, 3},
               {1, {25, 0, 0}, 1},
               {2, {25, 0, 0}, 2},
               {0, {25, 0, 0}, 0},
               {3, {25, 40, 0}, 0}};
  for (const Case& c : cases) {
    size_t before = h.Rt().Roots().size();
    Car* head = Spawn(c.numCars, c.at, Direction::Forward);
    EXPECT_EQ(h.Rt().Roots().size() - before, static_cast<size_t>(c.made)) << c.numCars;
    if (c.made == 0) {
      EXPECT_EQ(head, nullptr);
    } else {
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(head->GetTrainLength(), c.made);
      head->DestroyTrain();
    }
    h.Step();
    EXPECT_EQ(h.Rt().Roots().size(), before) << "DestroyTrain removes every car";
  }
  TrainDescription none;
  EXPECT_EQ(SpawnTrain(h.Rt(), none, 3, {25, 0, 0}, Direction::Forward), nullptr);
}

TEST_F(TrainTest, CarsHoldTheirDistanceConvertedByTheCurveScale) {
  // at x scale 2 the 50 local units are 100 world units
  Build(2);
  Car* head = Spawn(3, {30, 0, 0}, Direction::Backward);
  ASSERT_NE(head, nullptr);
  std::vector<Car*> cars = Visit(head);
  auto* engine = static_cast<FakeEngine*>(head->Engine());
  // the locomotive's own car does not follow itself
  head->SetEngine(nullptr);
  h.Step();
  std::vector<float> kept;
  for (Car* c : cars) kept.push_back(c->EngineDistance() / 2);
  EXPECT_NEAR(kept[1], 5, 1e-4f);  // 10 world units apart, held 5 rail units behind
  engine->FixedSpeed = 3;
  float worst = 0;
  for (int frame = 0; frame < 300; ++frame) {
    h.Step(1.0f / 60);
    for (size_t i = 1; i < cars.size(); ++i) {
      float d = World::Instance(h.Rt()).GetDistance(*cars[i]->Slider()->Transform(),
                                                    *head->Slider()->Transform());
      worst = std::max(worst, std::fabs(d - kept[i]));
      EXPECT_EQ(cars[i]->Slider()->Speed(), 3.0f);
    }
  }
  EXPECT_GT(Progress(head), 0.5f) << "the train moved";
  // one frame's travel at most: the order of the cars' and the locomotive's steps is not fixed
  EXPECT_LE(worst, 3.0f / 60 + 1e-4f);
}

// Wide is laid at scale 2 (world x 0 to 30), Narrow at scale 1 (30 to 70); the cars keep their
// straight distance to the locomotive through the joint, pulled onto Narrow (speed 3) and pushed
// back onto Wide (speed -3).
class TrainScaleTest : public TrainTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrainScaleTest, CarsKeepTheirDistanceAcrossAJointBetweenScales) {
  const float speed = GetParam();
  Build(
      {{"Wide", {0, 0, 0}, {15, 0, 0}, 16, {0, 0, 0}, 2}, {"Narrow", {30, 0, 0}, {70, 0, 0}, 41}});
  Car* head = Spawn(3, {speed > 0 ? 24.0f : 46.0f, 0, 0}, Direction::Backward);
  ASSERT_NE(head, nullptr);
  const float worst = DriveAndMeasure(head, speed, 420);
  const float x = head->GetTransform().Position().x;
  EXPECT_TRUE(speed > 0 ? x > 40 : x < 25) << "the whole train crossed the joint, head at " << x;
  // two frames' travel at 2 world units a rail unit, and a little for the crossing itself
  EXPECT_LE(worst, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(PulledAndPushed, TrainScaleTest, ::testing::Values(3.0f, -3.0f));

// Six curves of 5 units in a row, shorter than the train: its last car is two joints from the
// locomotive, and holds its distance pulled (speed 3) and pushed (speed -3).
class TrainShortCurvesTest : public TrainTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrainShortCurvesTest, ATrainLongerThanItsCurvesHoldsTogether) {
  const float speed = GetParam();
  std::vector<testing::CurveSpec> curves;
  for (int i = 0; i < 6; ++i)
    curves.push_back({"S" + std::to_string(i + 1), {5.0f * i, 0, 0}, {5.0f * (i + 1), 0, 0}, 6});
  Build(curves);
  Car* head = Spawn(3, {speed > 0 ? 14.0f : 29.0f, 0, 0}, Direction::Backward);
  ASSERT_NE(head, nullptr);
  const float worst = DriveAndMeasure(head, speed, 180);
  EXPECT_NEAR(head->GetTransform().Position().x, speed > 0 ? 21 : 18, 0.1f) << "the train moved";
  // a frame's travel, and a little where a joint is crossed
  EXPECT_LE(worst, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(PulledAndPushed, TrainShortCurvesTest, ::testing::Values(3.0f, -3.0f));

// Spawned forwards, the cars lie ahead of the locomotive and face away from it; pushed (speed 3)
// or pulled (speed -3) they hold their distance all the same.
TEST_F(TrainTest, CarsAheadOfTheLocomotiveHoldTheirDistance) {
  Build();
  Car* head = Spawn(3, {15, 0, 0}, Direction::Forward);
  ASSERT_NE(head, nullptr);
  std::vector<Car*> cars = Visit(head);
  auto* engine = static_cast<FakeEngine*>(head->Engine());
  head->SetEngine(nullptr);
  h.Step();
  for (float speed : {3.0f, -3.0f}) {
    engine->FixedSpeed = speed;
    float worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
      h.Step(1.0f / 60);
      for (size_t i = 1; i < cars.size(); ++i) {
        const float apart =
            cars[i]->GetTransform().Position().x - head->GetTransform().Position().x;
        worst = std::max(worst, std::fabs(apart - cars[i]->EngineDistance()));
      }
    }
    EXPECT_LE(worst, 3.0f / 60 + 1e-4f) << "speed " << speed;
  }
}

// P and Q both end at the start of T, listed in that order: the layout from T backwards takes
// P (the first joint of T's start), but the first joint of P's finish is Q. A train spawned with
// its tail on P and pulled onto T keeps to the way it was laid.
TEST_F(TrainTest, CarsFindTheirWayBackToTheEngineTheWayTheTrainWasLaid) {
  Build({{"P", {-40, 0, 0}, {0, 0, 0}},
         {"Q", {-40, -20, 0}, {0, 0, 0}},
         {"T", {0, 0, 0}, {50, 0, 0}}});
  Car* head = Spawn(3, {6, 0, 0}, Direction::Backward);
  ASSERT_NE(head, nullptr);
  std::vector<Car*> cars = Visit(head);
  EXPECT_EQ(cars[2]->Slider()->Transform()->Curve->GetObject().Name(), "P");
  auto* engine = static_cast<FakeEngine*>(head->Engine());
  head->SetEngine(nullptr);
  engine->FixedSpeed = 3;
  for (int frame = 0; frame < 180; ++frame) {
    h.Step(1.0f / 60);
    for (Car* c : cars)
      EXPECT_NE(c->Slider()->Transform()->Curve->GetObject().Name(), "Q") << "frame " << frame;
  }
  for (Car* c : cars) EXPECT_EQ(c->Slider()->Transform()->Curve->GetObject().Name(), "T");
}

TEST_F(TrainTest, OppositeCarRunsBackwardsAndCarsWithoutPositionOrEngineStayPut) {
  Build();
  h.Load(R"({"objects": [
    {"name": "L", "position": [30, 0, 0], "components": [{"type": "Car"}, {"type": "SliderComponent"},
                                                          {"type": "FakeEngine", "FixedSpeed": 2}]},
    {"name": "Turned", "position": [25, 0, 0], "components": [{"type": "Car"}, {"type": "SliderComponent"}]},
    {"name": "Idle", "position": [20, 0, 0], "components": [{"type": "Car"}, {"type": "SliderComponent"}]},
    {"name": "Stray", "position": [40, 300, 0], "components": [{"type": "Car"}, {"type": "SliderComponent"}]}]})");
  h.Step();
  auto* engine = h.Get<FakeEngine>("L");
  auto* turned = h.Get<Car>("Turned");
  auto* stray = h.Get<Car>("Stray");
  // turned round on the rails: its object faces the other way from the next frame on
  turned->Slider()->Transform()->Orientation = Direction::Backward;
  h.Step();
  turned->SetEngine(engine);
  stray->SetEngine(engine);
  EXPECT_EQ(turned->EngineOrientationMultiplier(), -1.0f);
  h.Errors();
  h.Step();
  EXPECT_EQ(turned->Slider()->Speed(), -2.0f);
  // off the rails: the follow step is skipped, nothing is thrown
  EXPECT_EQ(stray->Slider()->Speed(), 0.0f);
  float idleBefore = Progress(h.Get<Car>("Idle"));
  h.Steps(10);
  EXPECT_EQ(Progress(h.Get<Car>("Idle")), idleBefore);
  EXPECT_EQ(h.Errors(), std::vector<std::string>{"Stray: PutOnRails failed"});
}

TEST_F(TrainTest, GetNextCarNeedsANeighbourAndARingIsVisitedOnce) {
  Build();
  h.Load(
      R"({"objects": [{"name": "A", "components": [{"type": "Car", "Link1": "@C", "Link2": "@B"}]},
    {"name": "B", "components": [{"type": "Car", "Link1": "@A", "Link2": "@C"}]},
    {"name": "C", "components": [{"type": "Car", "Link1": "@B", "Link2": "@A"}]},
    {"name": "Odd", "components": [{"type": "Car", "Link1": "@A"}]}]})");
  Car* a = h.Get<Car>("A");
  EXPECT_EQ(a->GetTrainLength(), 3);
  try {
    a->GetNextCar(h.Get<Car>("Odd"));
    FAIL() << "no error";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "prevCar must be one of the linked cars.");
  }
  // a chain whose links disagree stops the walk with that error
  EXPECT_THROW(h.Get<Car>("Odd")->ForEachCar([](Car&) {}), ArgumentError);
  // an unlinked null neighbour on a car without Link1 gives Link2
  EXPECT_EQ(h.Get<Car>("Odd")->GetNextCar(h.Get<Car>("A")), nullptr);
}

TEST_F(TrainTest, SpawnerSpawnsInItsNthFrameThenSwitchesOff) {
  Build();
  struct Case {
    int delay;
    int framesBeforeSpawn;  // -1: never
  } cases[] = {{0, 0}, {2, 2}, {1, 1}, {-1, -1}};
  for (const Case& c : cases) {
    RailHarness fresh;
    RegisterTrainComponents(fresh.Reg());
    nlohmann::json templates = {
        {"name", "Templates"},
        {"active", false},
        {"children", {Template("Wagon", 6, false), Template("Tender", 5, false)}}};
    nlohmann::json spawner = {
        {"name", "Spawner"},
        {"position", ToJson({30, 0, 0})},
        {"components",
         {{{"type", "TrainSpawner"},
           {"SpawnDelay", c.delay},
           {"SpawnDirection", "Backward"},
           {"Train", {{"Cars", {"@Templates/Wagon", "@Templates/Tender"}}}}}}}};
    fresh.Load(Scene({{"Main", {0, 0, 0}, {50, 0, 0}, 11}}, {templates, spawner}));
    int frame = 0;
    for (; frame < 5 && fresh.Rt().FindComponents<Car>().size() == 0; ++frame) fresh.Step();
    int spawnedAfter = fresh.Rt().FindComponents<Car>().empty() ? -1 : frame;
    EXPECT_EQ(spawnedAfter, c.framesBeforeSpawn == 0 ? 1 : c.framesBeforeSpawn)
        << "delay " << c.delay;
    if (c.delay > 0) {
      EXPECT_FALSE(fresh.Find("Spawner")->ActiveSelf());
    } else {
      EXPECT_TRUE(fresh.Find("Spawner")->ActiveSelf());
    }
    fresh.Steps(3);
    size_t expected = c.framesBeforeSpawn < 0 ? 0u : 2u;
    EXPECT_EQ(fresh.Rt().FindComponents<Car>().size(), expected) << "spawns once";
  }
}

}  // namespace
}  // namespace cj::Rails
