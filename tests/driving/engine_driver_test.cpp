// SPDX-License-Identifier: MIT
// The engine driver: trips from SetGoal to OnGoalReached, braking distance, approach cycling,
// reversing, replaced orders and failures.
#include "driving/engine_driver.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "drive_harness.hpp"
#include "driving/path_tracker.hpp"
#include "rails/slider_component.hpp"
#include "rails/world.hpp"
#include "test_rails.hpp"
#include "trains/car.hpp"
#include "trains/spawn_train.hpp"
#include "trains/train_description.hpp"

namespace cj::Rails {
namespace {

using test::AddCurve;
using test::Locomotive;
using test::Objects;

// Short state names heard from the machine, "Rails.EngineDriver+StateIdle" -> "Idle".
class Heard : public IStateMachineListener {
 public:
  std::vector<std::string> states;
  std::function<void(const std::string&)> also;
  void OnStateMachineTransition(const std::string& s) override {
    const std::string prefix = "Rails.EngineDriver+State";
    EXPECT_EQ(s.rfind(prefix, 0), 0u) << s;
    states.push_back(s.substr(prefix.size()));
    if (also) also(states.back());
  }
};

class EngineDriverTest : public ::testing::Test {
 protected:
  // A straight line A, B, C along the x axis, 40 units each, and an island far away.
  void Build(float x, const nlohmann::json& driverFields = {}) {
    AddCurve(h.Rt(), "A", {{0, 0}, {40, 0}});
    AddCurve(h.Rt(), "B", {{40, 0}, {80, 0}});
    AddCurve(h.Rt(), "C", {{80, 0}, {120, 0}});
    AddCurve(h.Rt(), "Island", {{300, 0}, {340, 0}});
    h.Load(Objects({Locomotive("Loco", x, 0, driverFields)}));
    h.Step();
    driver = h.Get<EngineDriver>("Loco");
    driver->GetStateMachine().Listener = &heard;
    driver->OnGoalReached.Add([this] {
      ++goals;
      speedAtGoal = driver->Speed();
      xAtGoal = X();
    });
  }
  float X() const { return driver->GetTransform().Position().x; }
  // Steps until the goal is signalled (or the frames run out); returns the frames stepped.
  int DriveUntilGoal(int maxFrames = 6000) {
    int frames = 0;
    while (goals == 0 && frames < maxFrames) {
      h.Step();
      ++frames;
    }
    return frames;
  }
  std::string Trip() const {
    std::string s;
    for (auto& st : heard.states) s += (s.empty() ? "" : " ") + st;
    return s;
  }
  test::DriveHarness h;
  EngineDriver* driver = nullptr;
  Heard heard;
  int goals = 0;
  float speedAtGoal = -1, xAtGoal = 0;
};

TEST_F(EngineDriverTest, TripAheadEndsInOneSignalAfterAStandstill) {
  Build(10);
  driver->SetGoal(Vec3{100, 0, 0});
  float topBraking = 0;
  heard.also = [&](const std::string& s) {
    if (s == "ApproachTarget") topBraking = driver->BreakingDistance();
  };
  DriveUntilGoal();
  EXPECT_EQ(Trip(), "FindPath Idle Cruise ApproachTarget Finish Idle Stop Idle");
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(speedAtGoal, 0.0f);
  EXPECT_NEAR(xAtGoal, 100, 1.34f);  // within GoalAccuracy, plus braking from ApproachSpeed
  // full speed 5 at an acceleration of 1.5: 8.33 to stop, below ApproachDistance
  EXPECT_NEAR(topBraking, 25 / 1.5f * 0.5f, 1e-3f);
  h.Steps(120);
  EXPECT_EQ(goals, 1);
  EXPECT_TRUE(driver->Orders.empty());
  EXPECT_EQ(driver->GetCurrentState()->Name(), "Rails.EngineDriver+StateIdle");
}

TEST_F(EngineDriverTest, GoalBehindTurnsPlansAgainAndDrivesInReverse) {
  Build(70);
  driver->SetGoal(Vec3{15, 0, 0});
  float slowest = 0;
  for (int i = 0; i < 6000 && goals == 0; ++i) {
    h.Step();
    slowest = std::min(slowest, driver->Speed());
  }
  EXPECT_EQ(Trip(),
            "FindPath Idle Reverse Idle FindPath Idle Cruise ApproachTarget Finish Idle Stop Idle");
  EXPECT_TRUE(driver->DrivesInReverse());
  EXPECT_EQ(slowest, -5.0f) << "drove backwards at full speed";
  EXPECT_EQ(goals, 1);
  EXPECT_NEAR(xAtGoal, 15, 1.34f);
  // the locomotive still faces +x: it drove in reverse
  EXPECT_GT(driver->GetTransform().Forward().x, 0.99f);
}

TEST_F(EngineDriverTest, BrakingBeyondApproachDistanceCyclesThroughIdleOneStateAFrame) {
  // at full speed the braking distance, 8.33, is beyond an ApproachDistance of 5
  Build(10, {{"ApproachDistance", 5}});
  driver->SetGoal(Vec3{100, 0, 0});
  // the target speed each state's first step leaves behind, heard one step later
  std::vector<std::pair<std::string, float>> steps;
  heard.also = [&](const std::string& s) { steps.emplace_back(s, driver->TargetSpeed); };
  DriveUntilGoal();
  int cycles = 0;
  for (size_t i = 0; i + 2 < steps.size(); ++i)
    if (steps[i].first == "ApproachTarget" && steps[i + 1].first == "Idle" &&
        steps[i + 2].first == "Cruise") {
      ++cycles;
      EXPECT_EQ(steps[i].second, 5.0f) << "the cruise frame before set MaxSpeed";
      EXPECT_EQ(steps[i + 1].second, 1.0f) << "the approach frame set ApproachSpeed";
    }
  EXPECT_GT(cycles, 3) << Trip();
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(speedAtGoal, 0.0f);
}

TEST_F(EngineDriverTest, NewGoalDuringTheStopCancelsTheSignalAndStartsTheNextTrip) {
  Build(10);
  driver->SetGoal(Vec3{60, 0, 0});
  bool replaced = false;
  heard.also = [&](const std::string& s) {
    if (s == "Stop" && !replaced) {
      replaced = true;
      driver->SetGoal(Vec3{110, 0, 0});
    }
  };
  DriveUntilGoal();
  EXPECT_TRUE(replaced);
  EXPECT_EQ(goals, 1);
  EXPECT_NEAR(xAtGoal, 110, 1.34f) << "only the second trip signalled";
  EXPECT_EQ(Trip(),
            "FindPath Idle Cruise ApproachTarget Finish Idle Stop Idle FindPath Idle Cruise "
            "ApproachTarget "
            "Finish Idle Stop Idle");
}

TEST_F(EngineDriverTest, NoRouteOrNoRailNearTheGoalDropsTheOrders) {
  Build(10);
  for (Vec3 goal : {Vec3{320, 0, 0}, Vec3{0, 500, 0}}) {
    driver->SetGoal(goal);
    h.Steps(3);
    EXPECT_TRUE(driver->Orders.empty());
    EXPECT_EQ(driver->GetCurrentState()->Name(), "Rails.EngineDriver+StateIdle");
  }
  EXPECT_TRUE(h.Errors().empty());
  EXPECT_EQ(Trip(), "FindPath Idle FindPath Idle");
}

TEST_F(EngineDriverTest, OffTheRailsEveryPlanFails) {
  Build(10);
  h.Load(Objects({Locomotive("Lost", 0, 500)}));
  h.Step();
  auto* lost = h.Get<EngineDriver>("Lost");
  lost->SetGoal(Vec3{50, 0, 0});
  h.Errors();
  h.Log().ClearCaptured();
  h.Steps(3);
  // Idle -> FindPath, then two plans that fail
  EXPECT_EQ(h.Errors(),
            (std::vector<std::string>{"Train is not on the track!", "Train is not on the track!"}));
  EXPECT_EQ(lost->GetCurrentState()->Name(), "Rails.EngineDriver+StateFindPath");
}

TEST_F(EngineDriverTest, ReversingFlipsTheSignAndKeepsTheMagnitude) {
  Build(10);
  driver->TargetSpeed = 2;
  h.Steps(120);
  ASSERT_EQ(driver->Speed(), 2.0f);
  driver->ReverseDirection();
  h.Step();
  EXPECT_EQ(driver->Speed(), -2.0f);
}

TEST_F(EngineDriverTest, CarsOfTheTrainFollowTheDriverButNotTheLocomotive) {
  nlohmann::json loco = Locomotive("Loco", 30, 0);
  loco["components"][0]["Link2"] = "@Wagon";
  nlohmann::json wagon = {
      {"name", "Wagon"},
      {"position", {25, 0, 0}},
      {"components",
       {{{"type", "Car"}, {"Width", 4}, {"Link1", "@Loco"}}, {{"type", "SliderComponent"}}}}};
  h.Load(Objects({loco, wagon}));
  AddCurve(h.Rt(), "A", {{0, 0}, {40, 0}});
  h.Step();
  EXPECT_EQ(h.Get<Car>("Loco")->Engine(), nullptr);
  EXPECT_EQ(h.Get<Car>("Wagon")->Engine(), h.Get<EngineDriver>("Loco"));
  EXPECT_FLOAT_EQ(h.Get<Car>("Wagon")->EngineDistance(), 5);
}

// A line T from x 0 to 40 with a junction at each end, the goal's branch listed second at both
// (so the first joint of each end, the default route, leads away from it): M and B leave T's
// finish, X and Y its start. A train of three cars spawned facing +x is pulled into B, or turns
// and pushes its cars ahead into Y; no car ever takes the default branch, and each keeps its
// distance.
TEST(TrainRouteTest, CarsTakeTheLocomotivesBranchPulledAndPushed) {
  struct Case {
    Vec3 goal;
    const char* branch;
    const char* trip;
  } cases[] = {{{70, -15, 0}, "B", "FindPath Idle Cruise"},
               {{-24, -12, 0}, "Y", "FindPath Idle Reverse Idle FindPath Idle Cruise"}};
  for (const Case& c : cases) {
    test::DriveHarness h;
    for (auto [name, from, to] : {std::tuple{"T", Vec3{0, 0}, Vec3{40, 0}},
                                  {"M", {40, 0}, {80, 0}},
                                  {"B", {40, 0}, {80, -20}},
                                  {"X", {0, 0}, {-40, 0}},
                                  {"Y", {0, 0}, {-40, -20}}})
      AddCurve(h.Rt(), name, {from, to});
    nlohmann::json wagon = {
        {"name", "Wagon"},
        {"components", {{{"type", "Car"}, {"Width", 6}}, {{"type", "SliderComponent"}}}}};
    h.Load(Objects({{{"name", "Templates"},
                     {"active", false},
                     {"children", {Locomotive("Loco", 0, 0), wagon}}}}));
    h.Step();
    TrainDescription train;
    train.Cars = {Ref<Object>(h.Find("Templates/Loco")), Ref<Object>(h.Find("Templates/Wagon")),
                  Ref<Object>(h.Find("Templates/Wagon"))};
    Car* head = SpawnTrain(h.Rt(), train, 3, {30, 0, 0}, Direction::Backward);
    ASSERT_NE(head, nullptr);
    h.Step();
    auto* driver = head->GetObject().GetComponent<EngineDriver>();
    Heard heard;
    driver->GetStateMachine().Listener = &heard;
    int goals = 0;
    driver->OnGoalReached.Add([&] { ++goals; });
    driver->SetGoal(c.goal);
    std::vector<Car*> cars;
    head->ForEachCar([&](Car& car) { cars.push_back(&car); });
    std::set<std::string> visited;
    float worst = 0;
    for (int frame = 0; frame < 60 * 60 && goals == 0; ++frame) {
      h.Step(1.0f / 60);
      for (Car* car : cars) {
        const RailTransform& mine = *car->Slider()->Transform();
        visited.insert(mine.Curve->GetObject().Name());
        if (car != head)
          worst = std::max(worst, std::fabs(World::Instance(h.Rt()).GetWorldDistance(
                                                mine, *head->Slider()->Transform()) -
                                            car->EngineDistance()));
      }
    }
    std::string trip;
    for (const std::string& state : heard.states) trip += (trip.empty() ? "" : " ") + state;
    EXPECT_EQ(trip.rfind(c.trip, 0), 0u) << trip;
    EXPECT_EQ(goals, 1) << c.branch;
    for (Car* car : cars)
      EXPECT_EQ(car->Slider()->Transform()->Curve->GetObject().Name(), c.branch);
    EXPECT_EQ(visited, (std::set<std::string>{"T", c.branch}));
    // a frame's travel at full speed, and a little where a joint is crossed
    EXPECT_LT(worst, 0.15f) << c.branch;
    EXPECT_TRUE(h.Errors().empty());
  }
}

}  // namespace
}  // namespace cj::Rails
