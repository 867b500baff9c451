// SPDX-License-Identifier: MIT
// The hour trigger: the hour hand, hour numbers, cuckoo, clicks, minute event, day cycle and
// time triggers.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "clock_test_scene.hpp"

namespace cj {
namespace {

// The angle of a minute hand that stands in the middle of minute `m` (60: exactly at 12).
float MinuteAngle(int m) {
  return m == 60 ? 0.0f : 360.0f - 6.0f * static_cast<float>(m) - 3.0f;
}

TEST(HourTriggerTest, HourChangesGoForwardsOrBackwards) {
  struct Case {
    const char* name;
    int fromHour;
    float fromAngle;
    int toHour;
    float toAngle;
    bool forwards;
  };
  const Case cases[] = {
      {"11:59 to 12:00 passes 12 forwards", 11, MinuteAngle(59), 12, 360, true},
      {"23:59 to 0:00 is midnight", 23, MinuteAngle(59), 0, 360, true},
      {"12:00 back to 11:59", 12, 360, 11, MinuteAngle(59), false},
      {"a jump from 3 to 5", 3, MinuteAngle(10), 5, MinuteAngle(10), true},
      {"a jump from 5 to 3", 5, MinuteAngle(10), 3, MinuteAngle(10), false},
      {"a jump from 1 to 11", 13, MinuteAngle(10), 23, MinuteAngle(10), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClockHarness ch;
    ch.LoadClock();
    HourTrigger& t = ch.Trigger();
    t.SetState(c.fromHour, c.fromAngle);
    const int p = c.fromHour % 12, h = c.toHour % 12;
    // the first call lights nothing and sends no cuckoo, but clicks
    EXPECT_FALSE(ch.Number(p).GetBool("Active"));
    EXPECT_EQ(ch.Plays("HourClick"), 1);

    t.SetState(c.toHour, c.toAngle);
    EXPECT_EQ(ch.Plays("HourClick"), 2);
    EXPECT_TRUE(ch.Number(h).GetBool("Active"));
    EXPECT_FALSE(ch.Number(p).GetBool("Active"));
    EXPECT_EQ(ch.Number(h).IsTriggerPending("ActivateWithEffect"), c.forwards);
    EXPECT_EQ(ch.Number(h).IsTriggerPending("ActivateWithoutEffect"), !c.forwards);
    EXPECT_EQ(ch.Cuckoo().IsTriggerPending("Need To Open"), c.forwards);
    EXPECT_EQ(ch.Cuckoo().GetInteger("CurrentHour"), c.forwards ? c.toHour : 0);
    EXPECT_EQ(t.GetCurrentHour(), c.toHour);
  }
}

TEST(HourTriggerTest, MinuteBlocksClickAndEveryMinuteRaisesTheEvent) {
  struct Case {
    int from;  // -1: the first call
    int to;
    bool click;
    bool event;
  };
  const Case cases[] = {{-1, 3, false, true}, {-1, 7, true, true}, {4, 5, true, true},
                        {5, 6, false, true},  {7, 4, true, true},  {6, 6, false, false},
                        {59, 60, true, true}, {30, 29, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", c.from, c.to));
    ClockHarness ch;
    ch.LoadClock();
    HourTrigger& t = ch.Trigger();
    std::vector<std::pair<int, int>> events;
    t.MinuteEvent.Add([&](int hour, int minute) { events.emplace_back(hour, minute); });
    if (c.from >= 0) t.SetState(10, MinuteAngle(c.from));
    int clicksBefore = ch.Plays("MinuteClick");
    events.clear();
    // a different angle within the same minute must not count as a change
    t.SetState(10, MinuteAngle(c.to) + (c.from == c.to ? 2.0f : 0.0f));
    EXPECT_EQ(ch.Plays("MinuteClick") - clicksBefore, c.click ? 1 : 0);
    EXPECT_EQ(events, c.event ? (std::vector<std::pair<int, int>>{{10, c.to}})
                              : (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(t.GetCurrentMinute(), c.to);
  }
}

TEST(HourTriggerTest, FullHourTurnsTheHourHandAndHoldsTheDay) {
  ClockHarness ch;
  ch.LoadClock();
  ch.Trigger().SetState(15, 360);
  EXPECT_NEAR(ch.HourHandAngle(), 270.0f, 1e-3f);
  EXPECT_EQ(ch.Trigger().GetCurrentMinute(), 0);
  EXPECT_EQ(ch.CountTrace("trace anim Clock/Day play DayCycle 0.625"), 1);
  EXPECT_EQ(ch.Day().Speed(), 0.0f);
  // half a degree of the hour hand a minute: 4:30 stands half way from 4 to 5
  ch.Trigger().SetState(16, 180);
  EXPECT_NEAR(ch.HourHandAngle(), 360.0f - 135.0f, 1e-3f);
}

TEST(HourTriggerTest, TimeTriggerPlaysOnlyWhenTurnedForwardsPastItsTime) {
  struct Step {
    int hour;
    float angle;
    int chimes;  // total so far
  };
  // the trigger on the day animator is at 6:00
  const Step steps[] = {
      {6, MinuteAngle(1), 0},   // from the 13:00 of the first frame: backwards
      {5, MinuteAngle(59), 0},  // backwards
      {6, MinuteAngle(1), 1},   // forwards through 6:00
      {6, MinuteAngle(2), 1},
      {5, MinuteAngle(58), 1},
      {6, 360, 1},             // landing exactly on 6:00 swallows it ...
      {6, MinuteAngle(1), 1},  // ... for the next update too
      {5, MinuteAngle(59), 1},
      {6, MinuteAngle(0), 2},
  };
  ClockHarness ch;
  ch.LoadClock();
  ch.H.Step();
  int i = 0;
  for (const Step& s : steps) {
    ch.Trigger().SetState(s.hour, s.angle);
    EXPECT_EQ(ch.Plays("Chime"), s.chimes) << "step " << i++;
  }
}

TEST(HourTriggerTest, DaytimeRunsFromSixToSeventeen) {
  ClockHarness ch;
  ch.LoadClock();
  EXPECT_FALSE(ch.Trigger().IsDaytime());
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), -1);
  const std::pair<int, bool> cases[] = {{5, false}, {6, true},   {12, true},
                                        {17, true}, {18, false}, {0, false}};
  for (auto [hour, day] : cases) {
    ch.Trigger().SetState(hour, MinuteAngle(59));
    EXPECT_EQ(ch.Trigger().IsDaytime(), day) << hour;
  }
}

TEST(HourTriggerTest, AListOfNumbersOfTheWrongLengthIsReportedOnceAtLoad) {
  ClockHarness ch;
  ch.LoadClock({.numbers = 11});
  EXPECT_EQ(ch.H.Errors(),
            (std::vector<std::string>{
                "Clock/HourHand: HourTrigger.HourNumbers must hold 12 entries, not 11"}));
  // turning onto the missing number works on without it
  ch.Trigger().SetState(10, MinuteAngle(5));
  ch.Trigger().SetState(11, MinuteAngle(5));
  ch.Trigger().SetState(12, MinuteAngle(5));
  EXPECT_TRUE(ch.Number(0).GetBool("Active"));
  EXPECT_EQ(ch.H.Errors().size(), 1u);
}

}  // namespace
}  // namespace cj
