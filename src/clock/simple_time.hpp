// SPDX-License-Identifier: MIT
#pragma once
// A time as an analogue dial shows it: hour 1 to 12 (12 is both noon and midnight) and minute
// 0 to 59. Immutable: every operation that yields a time makes a new value.
#include <string>

namespace cj {

class SimpleTime {
 public:
  // Normalises any hour (24-hour values and larger carry round the dial) and minute (60 and
  // more carry into the hour). Negative totals are not supported.
  SimpleTime(int hour, int minute);

  int Hour() const { return _hour; }
  int Minute() const { return _minute; }

  // The time `minutes` later; only forward steps exist (a negative argument is an argument
  // error).
  SimpleTime AddMinutes(int minutes) const;
  // "9:05", "12:00": the hour unpadded, the minute as two digits.
  std::string ToString() const;
  // This time minus `other` in minutes on the 1-to-12 scale, signed and not the shorter way
  // round: 12:58 against 1:02 is 716.
  int IntervalInMinutes(const SimpleTime& other) const;

  bool operator==(const SimpleTime&) const = default;

 private:
  int _hour;
  int _minute;
};

}  // namespace cj
