// SPDX-License-Identifier: MIT
#include "clock/clock_hand_connector.hpp"

#include <cmath>

#include "clock/dial.hpp"
#include "clock/hour_trigger.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

void ClockHandConnector::OnStart() {
  if (!_timeSet) MoveTo(MinuteTravel(GetTransform().EulerAngles().z));
}

void ClockHandConnector::MoveTo(float travel) {
  if (travel != _travel) _placed = false;
  _travel = travel;
  _minute = RoundedMinute(travel);
  GetTransform().SetEulerAngles({0, 0, HandAngle()});
}

void ClockHandConnector::SetTime(const LocalTime& time) {
  _hour = ((time.Hour % 24) + 24) % 24;
  const int minute = ((time.Minute % 60) + 60) % 60;
  MoveTo(kDegreesPerMinute * static_cast<float>(minute));
  _proximityTime = 0;
  _forceHour = -1;
  _placed = true;
  _timeSet = true;
}

void ClockHandConnector::HandPlaced() {
  _placed = true;
}

void ClockHandConnector::SettleOnWholeMinute() {
  const int minute = RoundedMinute(_travel);
  if (minute == 60) _hour = (_hour + 1) % 24;
  MoveTo(kDegreesPerMinute * static_cast<float>(minute % 60));
  _placed = true;
}

void ClockHandConnector::TurnClockwise(float degrees) {
  float travel = _travel + degrees;
  const int carry = static_cast<int>(std::floor(travel / 360.0f));
  travel -= 360.0f * static_cast<float>(carry);
  _hour = ((_hour + carry) % 24 + 24) % 24;
  MoveTo(travel);
}

void ClockHandConnector::PointHandAt(float angle) {
  const float travel = MinuteTravel(angle);
  // the quadrant between 12 and 3 is a travel below 90, the one between 9 and 12 above 270;
  // without an hour trigger nothing is counted
  if (HourHand && travel > 270.0f && _travel < 90.0f)
    _hour = _hour == 0 ? 23 : _hour - 1;
  else if (HourHand && travel < 90.0f && _travel > 270.0f)
    _hour = _hour == 23 ? 0 : _hour + 1;
  MoveTo(travel);
}

LocalTime ClockHandConnector::GetTime() const {
  int total = _hour * 60 + _minute;
  return LocalTime{(total / 60) % 24, total % 60, 0};
}

void ClockHandConnector::OnUpdate() {
  const float angle = HandAngle();
  if (HourHand) {
    // the wait must be unbroken: one frame outside the zone starts it again
    if (!_placed && _travel > 360.0f - ProximityAngle) {
      _proximityTime += Time().DeltaTime();
      if (_proximityTime >= ProximityTime) _forceHour = (_hour + 1) % 24;
    } else {
      _proximityTime = 0;
      _forceHour = -1;
    }
    // while forced, the hour trigger is told the next hour has just begun
    if (_forceHour >= 0)
      HourHand->SetState(_forceHour, 360.0f);
    else
      HourHand->SetState(_hour, angle);
  }
  if (DialHighlight) DialHighlight->GetMaterial()->SetFloat("_AngleInRad", kPi - angle * kDeg2Rad);
}

double ClockHandConnector::NextChangeIn() const {
  // the hands follow whoever turns them; only the wait near a full turn counts time
  return HourHand && !_placed && _travel > 360.0f - ProximityAngle ? 0 : FrameDue::kNever;
}

}  // namespace cj
