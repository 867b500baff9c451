// SPDX-License-Identifier: MIT
// The dial time: normalising, adding minutes, printing and the signed interval.
#include <gtest/gtest.h>

#include "clock/clock_hand_connector.hpp"
#include "runtime/core/errors.hpp"

namespace cj {
namespace {

using Time = ClockHandConnector::SimpleTime;

// Sixty minutes or more carry into the hour, which then folds onto 1 to 12: 23:60 becomes 24:00
// and reads 12:00. The text pads the minute to two digits but not the hour.
TEST(SimpleTimeTest, NormalisesHoursAndMinutesOntoTheDial) {
  struct Case {
    int hour, minute;
    int dialHour, dialMinute;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 12, 0, "12:00"}, {12, 0, 12, 0, "12:00"},   {13, 5, 1, 5, "1:05"},
      {3, 60, 4, 0, "4:00"},  {23, 60, 12, 0, "12:00"},  {11, 60, 12, 0, "12:00"},
      {5, 75, 6, 15, "6:15"}, {25, 0, 1, 0, "1:00"},     {10, 0, 10, 0, "10:00"},
      {9, 5, 9, 5, "9:05"},   {11, 30, 11, 30, "11:30"},
  };
  for (const Case& c : cases) {
    Time t(c.hour, c.minute);
    EXPECT_EQ(t.Hour(), c.dialHour) << c.hour << ":" << c.minute;
    EXPECT_EQ(t.Minute(), c.dialMinute) << c.hour << ":" << c.minute;
    EXPECT_EQ(t.ToString(), c.text);
  }
}

TEST(SimpleTimeTest, AddsMinutesForwardsOnly) {
  struct Case {
    Time from;
    int minutes;
    const char* to;
  };
  // Whole turns of 720 minutes drop out: 1500 is two turns and 60 minutes, so 5:10 becomes 6:10.
  const Case cases[] = {{Time(11, 50), 15, "12:05"}, {Time(12, 50), 15, "1:05"},
                        {Time(12, 0), 720, "12:00"}, {Time(5, 10), 1500, "6:10"},
                        {Time(11, 59), 1, "12:00"},  {Time(12, 59), 1, "1:00"},
                        {Time(7, 20), 0, "7:20"}};
  for (const Case& c : cases) {
    Time later = c.from.AddMinutes(c.minutes);
    EXPECT_EQ(later.ToString(), c.to) << c.from.ToString() << " + " << c.minutes;
    // Tests the hour itself, since the text alone could not show a 0 that was printed as 12.
    EXPECT_NE(later.Hour(), 0);
  }
  Time t(4, 30);
  // A negative count throws, and the time it was called on must keep its value.
  EXPECT_THROW((void)t.AddMinutes(-1), ArgumentError);
  EXPECT_EQ(t.ToString(), "4:30");
}

// The result is a minus b, each counted as hour times 60 plus minute, with no wrap at 12. So 12:58
// is 778 and 1:02 is 62, giving 716, although the hand needs only four minutes from one to the
// other.
TEST(SimpleTimeTest, IntervalIsSignedWithTwelveAsTheHighestHour) {
  struct Case {
    Time a, b;
    int minutes;
  };
  const Case cases[] = {{Time(3, 10), Time(3, 5), 5},     {Time(3, 5), Time(3, 10), -5},
                        {Time(8, 8), Time(8, 8), 0},      {Time(12, 58), Time(1, 2), 716},
                        {Time(1, 2), Time(12, 58), -716}, {Time(12, 30), Time(11, 30), 60},
                        {Time(12, 30), Time(1, 30), 660}};
  for (const Case& c : cases)
    EXPECT_EQ(c.a.IntervalInMinutes(c.b), c.minutes) << c.a.ToString() << " - " << c.b.ToString();
}

}  // namespace
}  // namespace cj
