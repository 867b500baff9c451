// SPDX-License-Identifier: MIT
// The clock hand connector: turns across 12, minute rounding, the full hour reached by
// waiting, SetTime and the dial highlight.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "clock_test_scene.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {
namespace {

void TurnTo(ClockHarness& ch, float angle, float dt = 1.0f / 60.0f) {
  ch.Connector().PointHandAt(angle);
  ch.H.Step(dt);
}

// Angles fall as the clock runs forwards: 60 is ten to, 330 is five past. Passing 12 forwards is
// thus a change from a small angle to a large one.
TEST(ClockHandConnectorTest, TurnsAcrossTwelveCountHours) {
  struct Case {
    const char* name;
    int startHour;
    float startAngle;
    std::vector<float> angles;
    std::vector<int> hours;  // the counted hour after each angle
  };
  // The last three cases set the short way round against the size of the jump. From 80 to 280 is
  // 160 degrees by the short way, through 0, and counts an hour; from 100 to 260 is also 160
  // degrees, but through 180, and counts none.
  const Case cases[] = {
      {"10:50 forwards through 12 to 11:05 and back",
       10,
       60,
       {30, 5, 350, 330, 350, 10, 60},
       {10, 10, 11, 11, 11, 10, 10}},
      {"23 forwards to 0", 23, 30, {10, 340}, {23, 0}},
      {"0 backwards to 23", 0, 340, {10}, {23}},
      {"a jump from 80 to 280 is one hour forwards", 7, 80, {280}, {8}},
      {"a jump from 100 to 260 counts nothing", 7, 100, {260}, {7}},
      {"a jump from 280 to 80 is one hour back", 7, 280, {80}, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClockHarness ch;
    ch.LoadClock({.minuteAngle = c.startAngle});
    // set the start hour without moving the hand: SetTime to the hand's own minute
    ch.Connector().SetTime({c.startHour, static_cast<int>((360.0f - c.startAngle) / 6.0f) % 60});
    ch.H.Step();
    ASSERT_EQ(ch.Connector().CountedHour(), c.startHour);
    for (size_t i = 0; i < c.angles.size(); ++i) {
      // One frame must carry the new hour to both the connector and the hour trigger.
      TurnTo(ch, c.angles[i]);
      EXPECT_EQ(ch.Connector().CountedHour(), c.hours[i]) << "at " << c.angles[i];
      EXPECT_EQ(ch.Trigger().GetCurrentHour(), c.hours[i]);
    }
  }
}

TEST(ClockHandConnectorTest, MinuteIsRoundedAndSixtyCarriesIntoTheHour) {
  struct Case {
    float angle;
    const char* shown;
    int triggerMinute;  // the whole minute that has begun
  };
  // The minute is (360 - angle) / 6. At angle 2 it is 59.67: the shown time rounds to 60 and
  // carries into 11:00, while the trigger still gets 59. At 333.5 it is 4.42, and both give 4. At
  // exactly 0 the trigger gets 60, the end of the hour and not the start of a new one.
  const Case cases[] = {{2, "11:00", 59},  {357.5f, "10:00", 0}, {3.5f, "10:59", 59},
                        {330, "10:05", 5}, {333.5f, "10:04", 4}, {0, "11:00", 60}};
  for (const Case& c : cases) {
    ClockHarness ch;
    ch.LoadClock({.minuteAngle = 180});
    ch.Connector().SetTime({10, 30});
    ch.H.Step();
    TurnTo(ch, c.angle);
    EXPECT_EQ(ch.Connector().GetSimpleTime().ToString(), c.shown) << c.angle;
    EXPECT_EQ(ch.Trigger().GetCurrentMinute(), c.triggerMinute) << c.angle;
  }
}

// The zone is the last 10 degrees before 12, and the hand has to stay there for a whole second.
// The frame that enters the zone already counts, so four frames of 0.25 s are enough and three are
// not.
TEST(ClockHandConnectorTest, StandingJustBeforeTwelveReachesTheFullHour) {
  ClockHarness ch;
  ch.LoadClock({.minuteAngle = 60, .proximityAngle = 10, .proximityTime = 1});
  ch.Connector().SetTime({10, 50});
  ch.H.Step(0.25f);
  TurnTo(ch, 5, 0.25f);  // 0.25 s in the zone
  TurnTo(ch, 5, 0.25f);
  TurnTo(ch, 5, 0.25f);
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 10) << "still waiting";
  EXPECT_FALSE(ch.Cuckoo().IsTriggerPending("Need To Open"));
  TurnTo(ch, 5, 0.25f);  // one second: the next hour has begun
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 11);
  EXPECT_EQ(ch.Trigger().GetCurrentMinute(), 0);
  EXPECT_EQ(ch.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 1);

  // going on forwards across 12 meets the forced hour: no second full hour
  TurnTo(ch, 350, 0.25f);
  // From 5 to 350 the hand passes 12, which takes the counted hour from 10 to 11. The trigger was
  // already at 11, so it must not send the cuckoo out again.
  EXPECT_EQ(ch.Connector().CountedHour(), 11);
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 11);
  EXPECT_EQ(ch.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 1);

  // a wait broken by one frame outside the zone starts again
  TurnTo(ch, 20, 0.25f);
  // From 350 back to 20 passes 12 the other way, so the hour falls to 10 and its number lights
  // without the effect.
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 10);
  EXPECT_TRUE(ch.Number(10).IsTriggerPending("ActivateWithoutEffect"));
  // 15 is outside the zone. The frames inside add up to 1.25 s, but the longest unbroken wait is
  // 0.75 s.
  for (float a : {5.0f, 5.0f, 15.0f, 5.0f, 5.0f, 5.0f}) TurnTo(ch, a, 0.25f);
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 10);
}

// The hand stands at exactly 0 for ten seconds with a zone and a waiting time of zero. It must
// stay at minute 60 of hour 10 and not slip into 11.
TEST(ClockHandConnectorTest, WithoutAProximityAngleNothingIsForced) {
  ClockHarness ch;
  ch.LoadClock({.minuteAngle = 60});
  ch.Connector().SetTime({10, 50});
  for (int i = 0; i < 10; ++i) TurnTo(ch, 0.0f, 1.0f);
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 10);
  EXPECT_EQ(ch.Trigger().GetCurrentMinute(), 60);
}

// The clock must show the time that was set, whichever quadrant the hand started in and
// whichever of the setter and the connector starts first.
class TimeSetter : public Component {
 public:
  int Hour = 0, Minute = 0;
  // The setter is a sibling of the hand, so it looks it up through the parent. This call can come
  // before or after the connector's own start, which is the order under test.
  void OnStart() override {
    GetObject()
        .Parent()
        ->Find("MinuteHand")
        ->GetComponent<ClockHandConnector>()
        ->SetTime({Hour, Minute});
  }
};

TEST(ClockHandConnectorTest, SetTimeShowsExactlyTheTimeSet) {
  struct Case {
    int hour, minute;
    const char* shown;
  };
  // The hours are on the 24-hour scale and the shown times on the 12-hour one. 12:05 and 0:00 are
  // both shown with a 12, yet the trigger must keep hours 12 and 0 apart.
  const Case cases[] = {
      {12, 5, "12:05"}, {15, 0, "3:00"}, {0, 0, "12:00"}, {11, 59, "11:59"}, {23, 59, "11:59"}};
  // SetTime must not be taken for a turn of the hand. Going from 45 to 12:05, at angle 330, passes
  // 12 by the short way and would add an hour if it were counted.
  const float quadrants[] = {45, 135, 225, 315};
  for (const Case& c : cases)
    for (float start : quadrants)
      for (bool setterFirst : {true, false}) {
        SCOPED_TRACE(fmt::format("{}:{:02} from a hand at {}, setter first {}", c.hour, c.minute,
                                 start, setterFirst));
        ClockHarness ch;
        // The type has to be registered before LoadClock, because the scene text names it.
        ch.H.Reg()
            .Add<TimeSetter>("TimeSetter")
            .Field("Hour", &TimeSetter::Hour)
            .Field("Minute", &TimeSetter::Minute);
        std::string setter = fmt::format(
            R"({{"name": "Setter", "components": [{{"type": "TimeSetter", "Hour": {}, "Minute": {}}}]}})",
            c.hour, c.minute);
        // `before` is followed by the hour hand and so ends with a comma; `after` follows the dial
        // and so begins with one.
        ClockOptions o{.minuteAngle = start};
        (setterFirst ? o.before : o.after) = setterFirst ? setter + "," : "," + setter;
        ch.LoadClock(o);
        std::vector<std::pair<int, int>> events;
        // The listener must be in place before the first Step, since that frame sends the event
        // checked below.
        ch.Trigger().MinuteEvent.Add([&](int h, int m) { events.emplace_back(h, m); });
        ch.H.Step();
        ASSERT_FALSE(events.empty());
        // No event with a default time may come ahead of the time that was set.
        EXPECT_EQ(events.front(), std::make_pair(c.hour, c.minute))
            << "the hour trigger's first SetState";
        EXPECT_EQ(ch.Trigger().GetCurrentHour(), c.hour);
        EXPECT_EQ(ch.Connector().GetSimpleTime().ToString(), c.shown);
        EXPECT_EQ(ch.Connector().GetTime().Hour, c.hour);
        EXPECT_EQ(ch.Connector().GetTime().Minute, c.minute);
        // The hour hand turns 30 degrees an hour and half a degree a minute, clockwise and so
        // negative: 15:00 gives -90, and 11:59 gives -359.5.
        EXPECT_NEAR(DeltaAngle(-30.0f * static_cast<float>(c.hour % 12) -
                                   0.5f * static_cast<float>(c.minute),
                               ch.HourHandAngle()),
                    0.0f, 0.01f);
        ch.H.Steps(5);
        EXPECT_EQ(events.size(), 1u) << "nothing changes while the hand stands";
        EXPECT_FALSE(ch.Cuckoo().IsTriggerPending("Need To Open"));
      }
}

// Minute 59 puts the hand at angle 6, on the edge of the zone, and two seconds there are more than
// three times the 0.6 s wait. A hand placed by SetTime and not moved since must still not reach
// the next hour.
TEST(ClockHandConnectorTest, EveryMinuteOfTwelveHoursStaysTheTimeShownWithNoTouch) {
  // the shipped clock's full-hour zone covers all of minute 59
  for (int hour = 0; hour < 12; ++hour) {
    ClockHarness ch;
    ch.LoadClock({.minuteAngle = 180, .proximityAngle = 6, .proximityTime = 0.6f});
    for (int minute = 0; minute < 60; ++minute) {
      ch.Connector().SetTime({hour, minute});
      for (int i = 0; i < 8; ++i) ch.H.Step(0.25f);  // two seconds
      const std::string at = fmt::format("{}:{:02}", hour, minute);
      EXPECT_EQ(ch.Trigger().GetCurrentHour(), hour) << at;
      EXPECT_EQ(ch.Trigger().GetCurrentMinute(), minute) << at;
      EXPECT_EQ(ch.Connector().GetSimpleTime().ToString(), SimpleTime(hour, minute).ToString())
          << at;
    }
    EXPECT_EQ(ch.CountTrace("trace anim Clock/Cuckoo trigger Need To Open"), 0) << hour;
  }
  // once the hand is moved into the zone, waiting there reaches the full hour as before
  ClockHarness ch;
  ch.LoadClock({.minuteAngle = 180, .proximityAngle = 6, .proximityTime = 0.6f});
  ch.Connector().SetTime({3, 59});
  ch.H.Step(0.25f);
  // Going from 6 to 3 is a real move inside the zone, so the wait now counts: 1 s is more than the
  // 0.6 s needed.
  for (int i = 0; i < 4; ++i) TurnTo(ch, 3, 0.25f);
  EXPECT_EQ(ch.Trigger().GetCurrentHour(), 4);
}

// No frame is run here: the hand, the counted hour and the shown time must be right as soon as
// SetTime returns.
TEST(ClockHandConnectorTest, SetTimePutsTheHandOnItsMinute) {
  ClockHarness ch;
  ch.LoadClock();
  ch.Connector().SetTime({12, 5});
  EXPECT_EQ(ch.Connector().CountedHour(), 12);
  EXPECT_NEAR(ch.MinuteHand().EulerAngles().z, 330.0f, 0.02f);
  EXPECT_EQ(ch.Connector().GetSimpleTime().ToString(), "12:05");
}

TEST(ClockHandConnectorTest, DialHighlightTakesTheHandAngle) {
  ClockHarness ch;
  ch.LoadClock({.minuteAngle = 90,
                .after = R"(, {"name": "Highlight", "components": [{"type": "SpriteRenderer"}]})"});
  ch.Connector().DialHighlight = ch.H.Get<SpriteRenderer>("Clock/Highlight");
  ch.H.Step();
  auto* highlight = ch.H.Get<SpriteRenderer>("Clock/Highlight");
  EXPECT_NEAR(highlight->GetMaterial()->GetFloat("_AngleInRad"), kPi / 2, 1e-5f);
  TurnTo(ch, 300);
  EXPECT_NEAR(highlight->GetMaterial()->GetFloat("_AngleInRad"), kPi - 300 * kDeg2Rad, 1e-5f);

  // without an hour hand nothing is counted; the highlight still follows the hand
  ch.Connector().HourHand = nullptr;
  int hour = ch.Connector().CountedHour();
  TurnTo(ch, 10);
  TurnTo(ch, 350);
  EXPECT_EQ(ch.Connector().CountedHour(), hour);
  EXPECT_NEAR(highlight->GetMaterial()->GetFloat("_AngleInRad"), kPi - 350 * kDeg2Rad, 1e-5f);
}

}  // namespace
}  // namespace cj
