// SPDX-License-Identifier: MIT
#pragma once
// The rules of the dial, in one place: where a hand stands for a time, which minute a hand
// shows, and how far two times lie apart round the 12-hour face. Angles are degrees about z as a
// transform turns: counterclockwise, so the hands' angles fall as time goes on; 0 points at 12.
#include "clock/simple_time.hpp"

namespace cj {

inline constexpr int kDialMinutes = 720;  // once round the 12-hour face
inline constexpr float kDegreesPerMinute = 6.0f;

// The minute hand's angle `minutes` past the hour (fractions allowed).
constexpr float MinuteHandAngle(float minutes) {
  return -kDegreesPerMinute * minutes;
}
// The hour hand's angle at `hour` (taken round 12) and `minutes` past it: 30 degrees an hour
// and half a degree a minute.
constexpr float HourHandAngle(int hour, float minutes) {
  return -30.0f * static_cast<float>(hour % 12) - 0.5f * minutes;
}
// The degrees a minute hand at `angle` has travelled clockwise from 12, in (0, 360]: a hand
// exactly on 12 stands at the end of its hour.
float MinuteTravel(float angle);
// The whole minute a travel from 12 shows, rounded half up: 0 to 60 (60 within 3 degrees
// before 12).
int RoundedMinute(float travel);

// Minutes from `from` to `to` the shorter way round the dial: negative turns back, -359 to 360.
int DialTurnInMinutes(const SimpleTime& from, const SimpleTime& to);
// Minutes between two times the shorter way round the dial, 0 to 360.
int DialDistanceInMinutes(const SimpleTime& a, const SimpleTime& b);

}  // namespace cj
