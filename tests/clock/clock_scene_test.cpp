// SPDX-License-Identifier: MIT
// The clock test scene played through touches: a finger turns the minute hand forwards
// through 12 and back again.
#include <gtest/gtest.h>

#include <cmath>

#include "clock/flipcard_digit.hpp"
#include "clock_test_scene.hpp"

namespace cj {
namespace {

struct ClockSceneTest : ::testing::Test {
  ClockHarness ch;
  const Vec2 kPivot{-3, 0};
  void SetUp() override {
    ch.H.LoadScene("ClockTest");
    ch.H.Step();
    ASSERT_TRUE(ch.H.Errors().empty()) << ch.H.Errors().front();
  }
  // A point `radius` from the pivot in the direction the minute hand shows at `minute`.
  Vec2 AtMinute(float minute, float radius = 2) {
    float a = (90.0f - 6.0f * minute) * kDeg2Rad;
    return ch.H.WorldToScreen({kPivot.x + radius * std::cos(a), kPivot.y + radius * std::sin(a)});
  }
  // Drags finger 1 from minute `from` to `to`, one minute a frame, a quarter into each minute.
  void Drag(float from, float to) {
    float step = to > from ? 1.0f : -1.0f;
    for (float m = from; step > 0 ? m <= to : m >= to; m += step) {
      ch.H.Input().FingerMove(1, AtMinute(m + 0.25f));
      ch.H.Step();
    }
  }
  std::vector<int> Flipcards() {
    std::vector<int> out;
    for (int d = 0; d < 4; ++d)
      out.push_back(ch.H.Get<FlipcardDigit>("FlipClock/Digit" + std::to_string(d))->TargetNumber());
    return out;
  }
  int Count(const std::string& line) { return ch.CountTrace(line); }
  ClockHandConnector& Connector() { return *ch.H.Get<ClockHandConnector>("Clock/Dial/MinuteHand"); }
};

TEST_F(ClockSceneTest, TurningForwardsThroughTwelveSendsTheCuckooOutAndBackDoesNot) {
  // the scene starts at the connector's default hour, 13, with the hand at ten to
  EXPECT_EQ(Connector().GetSimpleTime().ToString(), "1:50");
  EXPECT_EQ(Flipcards(), (std::vector<int>{1, 3, 5, 0}));
  EXPECT_EQ(Count("trace audio play Sounds/HourClick"), 1);
  EXPECT_EQ(Count("trace audio play Sounds/MinuteClick"), 1);

  ch.H.Input().FingerDown(1, AtMinute(50, 1));
  ch.H.Step();
  Drag(50, 70);  // to ten past two
  EXPECT_EQ(Connector().GetSimpleTime().ToString(), "2:10");
  EXPECT_EQ(Count("trace anim Clock/Cuckoo int CurrentHour 14"), 1);
  EXPECT_EQ(Count("trace anim Clock/Cuckoo trigger Need To Open"), 1);
  EXPECT_EQ(Count("trace anim Clock/Cuckoo state Open"), 1);
  EXPECT_EQ(Count("trace anim Clock/Dial/Numbers/Number2 trigger ActivateWithEffect"), 1);
  EXPECT_EQ(Count("trace anim Clock/Dial/Numbers/Number2 bool Active true"), 1);
  EXPECT_EQ(Count("trace audio play Sounds/HourClick"), 2);
  // one click a block of five minutes: 55, 00, 05 and 10
  EXPECT_EQ(Count("trace audio play Sounds/MinuteClick"), 5);
  EXPECT_EQ(Flipcards(), (std::vector<int>{1, 4, 1, 0}));

  // the cuckoo calls and says the hour in the current language
  ch.H.Steps(80);
  EXPECT_EQ(Count("trace audio play Sounds/CuckooCall"), 1);
  EXPECT_EQ(Count("trace audio play Voices/EnglishUS/2"), 1);
  EXPECT_EQ(Count("trace anim Clock/Cuckoo state Closed"), 2);  // at the start and back in
  EXPECT_GE(Count("trace anim FlipClock/Digit3 state CardFlip"), 1);

  Drag(70, 45);  // back to a quarter to two
  EXPECT_EQ(Connector().GetSimpleTime().ToString(), "1:45");
  EXPECT_EQ(Count("trace anim Clock/Dial/Numbers/Number1 trigger ActivateWithoutEffect"), 1);
  EXPECT_EQ(Count("trace anim Clock/Cuckoo trigger Need To Open"), 1)
      << "turning back never sends the cuckoo";
  EXPECT_EQ(Count("trace audio play Sounds/HourClick"), 3);
  ch.H.Input().FingerUp(1, AtMinute(45));
  ch.H.Steps(30);
  EXPECT_EQ(Flipcards(), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_TRUE(ch.H.Errors().empty()) << ch.H.Errors().front();
}

}  // namespace
}  // namespace cj
