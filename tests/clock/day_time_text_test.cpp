// SPDX-License-Identifier: MIT
// Every digital time follows one 12-or-24-hour rule, and a dial time asked on the 24-hour scale
// is told in the child's waking day.
#include "clock/day_time_text.hpp"

#include <gtest/gtest.h>

namespace cj {
namespace {

TEST(DayTimeText, TwelveOrTwentyFourHoursOneRule) {
  struct Case {
    int hour24, minute, hours;
    const char* text;
  } cases[] = {{15, 30, 24, "15:30"}, {15, 30, 12, "3:30"}, {9, 5, 24, "09:05"},
               {9, 5, 12, "9:05"},    {0, 0, 24, "00:00"},  {0, 0, 12, "12:00"},
               {12, 0, 12, "12:00"},  {23, 59, 24, "23:59"}};
  for (const Case& c : cases)
    EXPECT_EQ(DayTimeText(c.hour24, c.minute, c.hours), c.text) << c.hour24 << ":" << c.minute;
}

TEST(DayTimeText, ADialHourStandsForAnHourOfTheWakingDay) {
  const int expected[13] = {12, 13, 14, 15, 16, 17, 18, 7, 8, 9, 10, 11, 12};
  for (int dial = 1; dial <= 12; ++dial) {
    EXPECT_EQ(WakingDayHour(dial), expected[dial]) << dial;
    EXPECT_EQ(ShownHour(WakingDayHour(dial), 12), dial) << "the dial can show it";
  }
}

}  // namespace
}  // namespace cj
