// SPDX-License-Identifier: MIT
#include "clock/simple_time.hpp"

#include <fmt/format.h>

#include "runtime/core/errors.hpp"

namespace cj {

namespace {
int DialHour(int hour) {
  int h = hour % 12;
  return h == 0 ? 12 : h;
}
}  // namespace

SimpleTime::SimpleTime(int hour, int minute) {
  // 23 h 75 min is 1455 minutes, hence hour 24 and minute 15, stored as 12:15.
  int total = hour * 60 + minute;
  _hour = DialHour(total / 60);
  _minute = total % 60;
}

SimpleTime SimpleTime::AddMinutes(int minutes) const {
  if (minutes < 0) throw ArgumentError();
  // 12:50 plus 20 gives s = 70: hour 13 folds to 1, minute 10.
  int s = _minute + minutes;
  return SimpleTime(DialHour(_hour + s / 60), s % 60);
}

std::string SimpleTime::ToString() const {
  return fmt::format("{0}:{1:02d}", _hour, _minute);
}

int SimpleTime::IntervalInMinutes(const SimpleTime& other) const {
  return (_hour - other._hour) * 60 + (_minute - other._minute);
}

}  // namespace cj
