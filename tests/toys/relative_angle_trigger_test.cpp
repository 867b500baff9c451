// SPDX-License-Identifier: MIT
// The bell's angle trigger: fires once past the trigger angle, arms again only below the relax
// angle, and neither at exactly those angles.
#include "toys/relative_angle_trigger.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/harness.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "toys/toys_components.hpp"

namespace cj {
namespace {

class RelativeAngleTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterToysComponents(h.Reg());
    h.Load(R"({"objects": [
      {"name": "Frame", "rotation": [0, 0, 15]},
      {"name": "Bell", "rotation": [0, 0, 15], "components": [
        {"type": "RelativeAngleTrigger", "ObjectB": "@Frame", "TriggerAngle": 30, "RelaxAngle": 10}]}
    ]})");
    trigger = h.Get<RelativeAngleTrigger>("Bell");
    trigger->OnTrigger.Add([this] { ++fired; });
  }
  // Stands the bell `angle` degrees from the frame (either way round) and runs one frame;
  // returns how often it fired in that frame.
  int At(float angle) {
    int before = fired;
    h.Find("Bell")->GetTransform().SetLocalEulerAngles({0, 0, 15 + angle});
    h.Step();
    return fired - before;
  }

  Harness h;
  RelativeAngleTrigger* trigger = nullptr;
  int fired = 0;
};

TEST_F(RelativeAngleTriggerTest, FiresOncePerPullAndArmsOnlyBelowTheRelaxAngle) {
  struct Case {
    float angle;
    int fires;
  };
  const std::vector<Case> cases = {{0, 0}, {20, 0}, {31, 1},  {25, 0}, {35, 0}, {40, 0},
                                   {9, 0}, {31, 1}, {-40, 0}, {-9, 0}, {-31, 1}};
  for (const Case& c : cases) EXPECT_EQ(At(c.angle), c.fires) << "at " << c.angle;
}

TEST_F(RelativeAngleTriggerTest, ExactAnglesNeitherFireNorArm) {
  // the limits are set to the angle as measured, so that the comparison meets it exactly
  At(30);
  trigger->TriggerAngle = trigger->CurrentAngle();
  EXPECT_EQ(At(30), 0);
  EXPECT_FALSE(trigger->IsTriggered());
  EXPECT_EQ(At(31), 1);
  trigger->RelaxAngle = 5;
  At(10);
  trigger->RelaxAngle = trigger->CurrentAngle();
  EXPECT_EQ(At(10), 0);
  EXPECT_TRUE(trigger->IsTriggered()) << "exactly at the relax angle must not arm";
  EXPECT_EQ(At(31), 0);
}

TEST_F(RelativeAngleTriggerTest, ARelaxAngleAboveTheTriggerFiresEveryFrameInBetween) {
  trigger->RelaxAngle = 50;
  EXPECT_EQ(At(40), 1);
  EXPECT_EQ(At(40), 1);
  EXPECT_EQ(At(45), 1);
  EXPECT_EQ(At(55), 1) << "armed by the frame before";
  EXPECT_EQ(At(55), 0) << "above both angles it stays fired";
}

TEST_F(RelativeAngleTriggerTest, TriggerRaisesAtOnceAndLeavesTheArming) {
  trigger->Trigger();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(trigger->IsTriggered());
  trigger->OnTrigger.Clear();
  trigger->Trigger();  // without listeners: nothing
  At(31);
  EXPECT_TRUE(trigger->IsTriggered()) << "the state changes without listeners too";
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace cj
