// SPDX-License-Identifier: MIT
// The dial's rules: hand angles for a time, the minute a hand shows, and turns the shorter way
// round the 12-hour face.
#include "clock/dial.hpp"

#include <gtest/gtest.h>

namespace cj {
namespace {

TEST(DialTest, HandsStandWhereTheTimeSays) {
  EXPECT_FLOAT_EQ(MinuteHandAngle(15), -90.0f) << "quarter past points at 3";
  EXPECT_FLOAT_EQ(HourHandAngle(3, 30), -105.0f) << "half past 3: halfway from 3 to 4";
  EXPECT_FLOAT_EQ(HourHandAngle(15, 0), HourHandAngle(3, 0)) << "taken round 12";
}

TEST(DialTest, TheMinuteAHandShowsIsRoundedAndTwelveEndsTheHour) {
  struct Case {
    float angle;
    float travel;
    int minute;
  } cases[] = {
      {0, 360, 60},                       // exactly on 12: the end of the hour
      {360, 360, 60},                     // the same, once round
      {357.5f, 2.5f, 0},                  // just past 12
      {3.5f, 356.5f, 59}, {2, 358, 60},   // within 3 degrees before 12
      {-90, 90, 15},      {93, 267, 45},  // 44.5 minutes round half up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(MinuteTravel(c.angle), c.travel, 1e-4f);
    EXPECT_EQ(RoundedMinute(MinuteTravel(c.angle)), c.minute);
  }
}

TEST(DialTest, TurnsGoTheShorterWayRound) {
  struct Case {
    SimpleTime from, to;
    int turn;
  } cases[] = {
      {{12, 58}, {1, 2}, 4},                         // forwards across 12
      {{1, 2}, {12, 58}, -4},                        // back across 12
      {{3, 0}, {9, 0}, 360},                         // half round: forwards either way
      {{9, 0}, {3, 0}, 360},  {{2, 0}, {14, 0}, 0},  // the dial has 12 hours
      {{11, 0}, {4, 1}, 301}, {{4, 1}, {11, 0}, -301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToString() + " to " + c.to.ToString());
    EXPECT_EQ(DialTurnInMinutes(c.from, c.to), c.turn);
    EXPECT_EQ(DialDistanceInMinutes(c.from, c.to), std::abs(c.turn));
    EXPECT_EQ(DialDistanceInMinutes(c.to, c.from), std::abs(c.turn));
  }
}

}  // namespace
}  // namespace cj
