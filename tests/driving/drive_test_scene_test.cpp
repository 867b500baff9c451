// SPDX-License-Identifier: MIT
// The drive test scene (a loop, a junction and a siding): a locomotive with three cars is
// spawned, sent to a goal behind it on the siding, turns, pushes its cars through the junction,
// approaches, stops and reports its goal once. Prints the driving log and the largest error of
// a car's kept distance along the trip.
#include <gtest/gtest.h>

#include <cstdio>

#include "drive_harness.hpp"
#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/transform.hpp"
#include "trains/car.hpp"

namespace cj::Rails {
namespace {

TEST(DriveTestSceneTest, LocomotiveWithThreeCarsReachesAGoalBehindItOnce) {
  test::DriveHarness h;
  h.LoadScene("DriveTest");
  EngineDriver* driver = nullptr;
  int frame = 0;
  for (; frame < 10 && !driver; ++frame) {
    h.Step();
    driver = h.Rt().FindComponent<EngineDriver>();
  }
  ASSERT_NE(driver, nullptr) << "the spawner made a train";
  h.Step();  // the driver wires itself up before its first frame
  Car* loco = driver->Car();
  std::vector<Car*> cars;
  loco->ForEachCar([&](Car& c) { cars.push_back(&c); });
  ASSERT_EQ(cars.size(), 4u);
  EXPECT_EQ(loco->Engine(), nullptr);

  int goals = 0;
  float speedAtGoal = -1;
  driver->OnGoalReached.Add([&] {
    ++goals;
    speedAtGoal = driver->Speed();
  });
  Vec3 goal = h.Find("Goal")->GetTransform().Position();
  driver->SetGoal(goal);
  h.Log().ClearCaptured();

  // along-rail distance to the locomotive against the distance each car keeps
  float worst = 0;
  std::string curvesPassed = loco->Slider()->Transform()->Curve->GetObject().Name();
  int seconds = 0;
  for (int i = 0; i < 60 * 120 && goals == 0; ++i) {
    h.Step(1.0f / 60);
    const RailTransform& head = *loco->Slider()->Transform();
    std::string on = head.Curve->GetObject().Name();
    if (curvesPassed.substr(curvesPassed.rfind(' ') + 1) != on) curvesPassed += " " + on;
    for (size_t k = 1; k < cars.size(); ++k) {
      const RailTransform& mine = *cars[k]->Slider()->Transform();
      float kept = cars[k]->EngineDistance() / mine.Curve->GetTransform().LossyScale().x;
      worst = std::max(worst, std::fabs(World::Instance(h.Rt()).GetDistance(mine, head) - kept));
    }
    seconds = i / 60;
  }
  h.Steps(60);

  std::vector<std::string> transitions;
  for (const auto& line : h.Log().Captured())
    if (line.text.rfind("OnStateMachineTransition: ", 0) == 0) transitions.push_back(line.text);
  const std::string p = "OnStateMachineTransition: Rails.EngineDriver+State";
  EXPECT_EQ(transitions, (std::vector<std::string>{p + "FindPath", p + "Idle", p + "Reverse",
                                                   p + "Idle", p + "FindPath", p + "Idle",
                                                   p + "Cruise", p + "ApproachTarget", p + "Finish",
                                                   p + "Idle", p + "Stop", p + "Idle"}));
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(speedAtGoal, 0.0f);
  EXPECT_EQ(curvesPassed, "L1 S1 S2");
  float off = Vec3::Distance(driver->GetTransform().Position(), goal);
  EXPECT_LT(off, 1.34f);
  // the cars were pushed ahead of the locomotive into the siding and keep their order
  for (Car* c : cars) EXPECT_EQ(c->Slider()->Transform()->Curve->GetObject().Name(), "S2");
  // A car lags or leads by one frame's travel at full speed (5/60: the order of the cars' and
  // the locomotive's steps is not fixed), plus a little where a joint is crossed: the overshoot
  // is carried over as a share of the next curve, not as a length.
  EXPECT_LT(worst, 0.1f);
  EXPECT_TRUE(h.Errors().empty());

  std::printf("trip: %d s of game time, locomotive over %s, stopped %.3f from the goal\n", seconds,
              curvesPassed.c_str(), off);
  for (const auto& t : transitions) std::printf("[info] %s\n", t.c_str());
  std::printf("largest error of a car's kept distance: %.4f rail units\n", worst);
}

}  // namespace
}  // namespace cj::Rails
