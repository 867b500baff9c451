// SPDX-License-Identifier: MIT
// The drive test scene opened without commands: its goal sends the train there on its own, and
// the trip ends at the goal with the cars pushed into the siding. A driver that already has
// orders keeps them.
#include <gtest/gtest.h>

#include "drive_harness.hpp"
#include "rails/rail_curve.hpp"
#include "rails/slider_component.hpp"
#include "runtime/core/transform.hpp"
#include "trains/car.hpp"

namespace cj::Rails {
namespace {

TEST(TrainGoalTest, TheDriveTestSceneDrivesItsTrainToTheGoalOnItsOwn) {
  test::DriveHarness h;
  h.LoadScene("DriveTest");
  int goals = 0;
  EngineDriver* driver = nullptr;
  for (int i = 0; i < 60 * 120 && goals == 0; ++i) {
    h.Step();
    if (!driver && (driver = h.Rt().FindComponent<EngineDriver>()))
      driver->OnGoalReached.Add([&] { ++goals; });
  }
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(goals, 1);
  EXPECT_LT(
      Vec3::Distance(driver->GetTransform().Position(), h.Find("Goal")->GetTransform().Position()),
      1.34f);
  driver->Car()->ForEachCar(
      [&](Car& c) { EXPECT_EQ(c.Slider()->Transform()->Curve->GetObject().Name(), "S2"); });
  EXPECT_TRUE(h.Errors().empty());
}

TEST(TrainGoalTest, ADriverWithOrdersKeepsThem) {
  test::DriveHarness h;
  h.LoadScene("DriveTest");
  EngineDriver* driver = nullptr;
  while (!driver) {
    h.Step();
    driver = h.Rt().FindComponent<EngineDriver>();
  }
  const Vec3 elsewhere{40, 0, 0};
  driver->SetGoal(elsewhere);
  const auto order = driver->Orders.front();
  h.Steps(90);  // past the goal's delay
  ASSERT_FALSE(driver->Orders.empty());
  EXPECT_EQ(driver->Orders.back(), order) << "the goal object did not replace the orders";
}

}  // namespace
}  // namespace cj::Rails
