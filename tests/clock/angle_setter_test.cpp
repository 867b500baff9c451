// SPDX-License-Identifier: MIT
// Hand dragging: the hit test at the touch start and the hand pointing at the finger.
#include <gtest/gtest.h>

#include "clock_test_scene.hpp"
#include "runtime/physics/circle_collider_2d.hpp"

namespace cj {
namespace {

// The hand starts at 45 degrees, so a test can tell an untouched hand from one that was turned.
// Two more objects stand clear of the dial: "Other" shares the dial's layer 8 and "Wrong" is on
// layer 3, so a touch on either must be told apart from a touch on the dial.
struct DragFixture : ::testing::Test {
  ClockHarness ch;
  void SetUp() override {
    ch.LoadClock({.minuteAngle = 45, .after = R"(,
      {"name": "Other", "position": [5, 0, 0], "layer": 8, "components": [{"type": "CircleCollider2D", "Radius": 1}]},
      {"name": "Wrong", "position": [-5, 0, 0], "layer": 3, "components": [{"type": "BoxCollider2D", "Size": [2, 2]}]})"});
    ch.H.Step();
  }
  Vec2 Screen(Vec2 world) { return ch.H.WorldToScreen(world); }
  float HandAngle() { return ch.MinuteHand().EulerAngles().z; }
};

TEST_F(DragFixture, HandPointsAtTheFingerFromTheFirstDragOn) {
  struct Case {
    Vec2 finger;  // world units from the pivot
    float angle;
  };
  // Angles grow counterclockwise from straight up, so a finger to the right of the pivot gives
  // 270, not 90. Each of these points lies outside the dial's radius of 2: a hold taken on the
  // dial must go on when the finger leaves it.
  const Case cases[] = {{{0, 3}, 0}, {{3, 0}, 270}, {{0, -3}, 180}, {{-4, 4}, 45}};
  EXPECT_FALSE(ch.H.Input().SimulateMouseWithTouches) << "switched off at start-up";
  int finger = 1;
  for (const Case& c : cases) {
    const float before = HandAngle();
    ch.H.Input().FingerDown(finger, Screen({0.5f, 0.5f}));
    ch.H.Step();
    EXPECT_EQ(HandAngle(), before) << "the start does not turn the hand";
    ch.H.Input().FingerMove(finger, Screen(c.finger));
    ch.H.Step();
    // DeltaAngle compares across the wrap, so 359.999 passes for an expected 0.
    EXPECT_NEAR(DeltaAngle(c.angle, HandAngle()), 0.0f, 0.01f) << c.finger.x << ", " << c.finger.y;
    ch.H.Input().FingerUp(finger, Screen(c.finger));
    ch.H.Step();
    ++finger;
  }
  // the mouse turns it just as a finger does
  ch.H.Input().MouseMove(Screen({1, 0}));
  ch.H.Input().MouseButton(0, true);
  ch.H.Step();
  ch.H.Input().MouseMove(Screen({0, -2}));
  ch.H.Step();
  EXPECT_NEAR(HandAngle(), 180.0f, 0.01f);
}

TEST_F(DragFixture, ATouchThatBeginsElsewhereNeverTurnsTheHand) {
  struct Case {
    const char* name;
    Vec2 start;
  };
  // The first start is half a unit beyond the dial's edge; the other two are inside a collider,
  // but not the dial's.
  const Case cases[] = {{"off the hit area", {0, 2.5f}},
                        {"on another object's collider", {5, 0}},
                        {"on a collider of another layer", {-5, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ch.H.Input().FingerDown(7, Screen(c.start));
    ch.H.Step();
    ch.H.Input().FingerMove(7, Screen({0.2f, 0.2f}));  // across the hit area
    ch.H.Step();
    // Had crossing the dial taken hold, this move would leave the hand at 180.
    ch.H.Input().FingerMove(7, Screen({0, -1}));
    ch.H.Step();
    EXPECT_NEAR(HandAngle(), 45.0f, 1e-3f);
    ch.H.Input().FingerUp(7, Screen({0, -1}));
    ch.H.Step();
  }
}

// The hit area keeps its layer and radius but now belongs to a child of the object with the
// AngleSetter, so only the owner of the collider has changed.
TEST_F(DragFixture, AChildColliderDoesNotTakeHold) {
  ClockHarness other;
  other.LoadClock({.minuteAngle = 45});
  // move the hit area onto a child of the pivot
  Object* dial = other.H.Find("Clock/Dial");
  dial->GetComponent<CircleCollider2D>()->SetEnabled(false);
  Object* child = other.H.Rt().CreateObject("Hit", dial);
  child->Layer = 8;
  child->AddComponent<CircleCollider2D>()->Radius = 2;
  other.H.Step();
  other.H.Input().FingerDown(1, other.H.WorldToScreen({0.5f, 0.5f}));
  other.H.Step();
  other.H.Input().FingerMove(1, other.H.WorldToScreen({0, -3}));
  other.H.Step();
  EXPECT_NEAR(other.MinuteHand().EulerAngles().z, 45.0f, 1e-3f);
}

// Had the start turned the hand, this point would give 225.
TEST_F(DragFixture, ATouchGoneInTheNextFrameLeavesTheHand) {
  ch.H.Input().FingerDown(2, Screen({0.5f, -0.5f}));
  ch.H.Step();
  ch.H.Input().FingerUp(2, Screen({0.5f, -0.5f}));
  ch.H.Step();
  EXPECT_NEAR(HandAngle(), 45.0f, 1e-3f);
}

}  // namespace
}  // namespace cj
