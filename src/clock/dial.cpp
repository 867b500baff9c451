// SPDX-License-Identifier: MIT
#include "clock/dial.hpp"

#include <cstdlib>

#include "runtime/core/math.hpp"

namespace cj {

float MinuteTravel(float angle) {
  return 360.0f - Repeat(angle, 360.0f);
}

int RoundedMinute(float travel) {
  return (static_cast<int>(travel) + 3) / 6;
}

int DialTurnInMinutes(const SimpleTime& from, const SimpleTime& to) {
  const int d = ((to.IntervalInMinutes(from) % kDialMinutes) + kDialMinutes) % kDialMinutes;
  return d > kDialMinutes / 2 ? d - kDialMinutes : d;
}

int DialDistanceInMinutes(const SimpleTime& a, const SimpleTime& b) {
  return std::abs(DialTurnInMinutes(a, b));
}

}  // namespace cj
