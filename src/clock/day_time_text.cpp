// SPDX-License-Identifier: MIT
#include "clock/day_time_text.hpp"

#include <fmt/format.h>

namespace cj {

int ShownHour(int hour24, int hours) {
  if (hours != 12) return hour24;
  return hour24 % 12 == 0 ? 12 : hour24 % 12;
}

std::string DayTimeText(int hour24, int minute, int hours) {
  const int shown = ShownHour(hour24, hours);
  return hours == 12 ? fmt::format("{}:{:02}", shown, minute)
                     : fmt::format("{:02}:{:02}", shown, minute);
}

int WakingDayHour(int dialHour) {
  const int h = dialHour % 12 == 0 ? 12 : dialHour % 12;
  return h >= 7 ? h : h + 12;
}

}  // namespace cj
