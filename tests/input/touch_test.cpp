// SPDX-License-Identifier: MIT
// The touch record and the two built-in sources.
#include "input/touch.hpp"

#include <gtest/gtest.h>

#include "input/mouse_touch_provider.hpp"
#include "input/real_touch_provider.hpp"
#include "platform/headless/harness.hpp"
#include "runtime/core/errors.hpp"

namespace cj {
namespace {

// Builds the record that a source would report for one finger in one frame.
Touch::Attributes Record(int id, Vec2 pos, TouchPhase phase = TouchPhase::Moved, int taps = 1) {
  Touch::Attributes a;
  a.FingerId = id;
  a.TapCount = taps;
  a.Position = pos;
  a.Phase = phase;
  return a;
}

TEST(TouchTest, StartsFromItsRecordAndAddsFrameTimes) {
  Touch t(Record(7, {10, 20}, TouchPhase::Began, 2));
  EXPECT_EQ(t.FingerId(), 7);
  EXPECT_EQ(t.TapCount(), 2);
  EXPECT_EQ(t.Position(), (Vec2{10, 20}));
  EXPECT_EQ(t.Phase(), TouchPhase::Began);
  EXPECT_EQ(t.Duration(), 0.0f);
  EXPECT_FALSE(t.UserData.has_value());
  EXPECT_TRUE(t.OnTap.Empty() && t.OnDrag.Empty() && t.OnRelease.Empty());

  // The frame times add up to 0.016 + 0.017 + 0.020 = 0.053, compared with a tolerance as these
  // are not exact in binary.
  for (float dt : {0.016f, 0.017f, 0.020f})
    t.Update(Record(7, {11, 21}, TouchPhase::Stationary, 3), dt);
  EXPECT_NEAR(t.Duration(), 0.053f, 1e-6f);
  EXPECT_EQ(t.TapCount(), 3);
  EXPECT_EQ(t.Phase(), TouchPhase::Stationary);

  // another finger's record is refused and changes nothing
  EXPECT_THROW(t.Update(Record(8, {99, 99}, TouchPhase::Ended, 9), 1.0f), ArgumentError);
  EXPECT_EQ(t.TapCount(), 3);
  EXPECT_EQ(t.Position(), (Vec2{11, 21}));
  EXPECT_EQ(t.Phase(), TouchPhase::Stationary);
  EXPECT_NEAR(t.Duration(), 0.053f, 1e-6f);
}

TEST(TouchProviderTest, MouseIsOneTouchWhileTheButtonIsHeld) {
  Harness h;
  h.Input().SimulateMouseWithTouches = false;
  MouseTouchProvider mouse(h.Input());

  struct Frame {
    bool down;
    Vec2 pos;
    int count;
    TouchPhase phase;
    Vec2 reported;
  };
  const Frame frames[] = {{true, {10, 10}, 1, TouchPhase::Began, {10, 10}},
                          {true, {20, 15}, 1, TouchPhase::Began, {20, 15}},
                          {true, {30, 20}, 1, TouchPhase::Began, {30, 20}},
                          {false, {40, 25}, 0, TouchPhase::Ended, {30, 20}}};
  for (const Frame& f : frames) {
    // the pointer moves, then the button goes down or up where it is
    h.Input().MouseMove(f.pos);
    h.Input().MouseButton(0, f.down);
    h.Step();
    mouse.Update();
    ASSERT_EQ(mouse.TouchCount(), f.count);
    if (f.count == 1) {
      Touch::Attributes a = mouse.GetTouch(0);
      EXPECT_EQ(a.FingerId, 1234);
      EXPECT_EQ(a.TapCount, 0);
      EXPECT_EQ(a.Phase, f.phase);
      EXPECT_EQ(a.Position, f.reported);
      EXPECT_THROW(mouse.GetTouch(1), ArgumentOutOfRangeError);
    } else {
      EXPECT_THROW(mouse.GetTouch(0), InvalidOperationError);
    }
  }
}

TEST(TouchProviderTest, TouchScreenPassesTheRuntimeTouchesOn) {
  Harness h;
  RealTouchProvider screen(h.Input());
  h.Step();
  EXPECT_EQ(screen.TouchCount(), 0);
  EXPECT_THROW(screen.GetTouch(0), ArgumentOutOfRangeError);

  h.Input().FingerDown(3, {100, 200});
  h.Input().FingerDown(9, {300, 50});
  h.Step();
  screen.Update();
  ASSERT_EQ(screen.TouchCount(), 2);
  // Index 1 is the finger that came down second.
  Touch::Attributes a = screen.GetTouch(1);
  EXPECT_EQ(a.FingerId, 9);
  // The touch screen reports a tap count of 1, where the mouse reports 0.
  EXPECT_EQ(a.TapCount, 1);
  EXPECT_EQ(a.Position, (Vec2{300, 50}));
  EXPECT_EQ(a.Phase, TouchPhase::Began);
}

}  // namespace
}  // namespace cj
