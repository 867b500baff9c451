#include "clock/clock_hand_connector.hpp"

#include <cmath>

#include "clock/hour_trigger.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/render/sprite_renderer.hpp"

namespace cj {

namespace {
// Rounded half up to the whole minute, 0 to 60 (60 within 3 degrees before 12).
int RoundedMinute(float angle) {
  return (static_cast<int>(360.0f - angle) + 3) / 6;
}
}  // namespace

float ClockHandConnector::ReadHandAngle() const {
  return _minuteHand->EulerAngles().z;
}

void ClockHandConnector::OnStart() {
  _minuteHand = &GetTransform();
  _prevMinuteAngle = ReadHandAngle();
}

void ClockHandConnector::SetTime(const LocalTime& time) {
  if (!_minuteHand) _minuteHand = &GetTransform();
  _hour = ((time.Hour % 24) + 24) % 24;
  const int minute = ((time.Minute % 60) + 60) % 60;
  _minuteHand->SetEulerAngles({0, 0, 360.0f - 6.0f * static_cast<float>(minute) - kSetTimeLead});
  // The new angle is the reference for the next turn count: comparing it with the angle from
  // before the set could count a false turn across 12.
  _prevMinuteAngle = ReadHandAngle();
  _minute = RoundedMinute(_prevMinuteAngle);
  _proximityTime = 0;
  _forceHour = -1;
  _placedAngle = _prevMinuteAngle;
}

void ClockHandConnector::HandPlaced() {
  if (!_minuteHand) _minuteHand = &GetTransform();
  _placedAngle = ReadHandAngle();
}

void ClockHandConnector::TurnClockwise(float degrees) {
  if (!_minuteHand) _minuteHand = &GetTransform();
  // the travel from the counted hour's 12; a reading just below 12 is the end of that hour
  float travel = 360.0f - ReadHandAngle() + degrees;
  const int carry = static_cast<int>(std::floor(travel / 360.0f));
  travel -= 360.0f * static_cast<float>(carry);
  _hour = ((_hour + carry) % 24 + 24) % 24;
  // a hand on 12 exactly would read as the end of the hour before
  travel = std::max(travel, kSetTimeLead);
  _minuteHand->SetEulerAngles({0, 0, 360.0f - travel});
  _prevMinuteAngle = ReadHandAngle();
}

LocalTime ClockHandConnector::GetTime() const {
  int total = _hour * 60 + _minute;
  return LocalTime{(total / 60) % 24, total % 60, 0};
}

void ClockHandConnector::OnUpdate() {
  if (HourHand) {
    const float a = ReadHandAngle();
    // the quadrant between 9 and 12 is a < 90, the one between 12 and 3 is a > 270; a jump
    // between them is always read as the shorter way across 12
    if (a < 90.0f && _prevMinuteAngle > 270.0f)
      _hour = _hour == 0 ? 23 : _hour - 1;
    else if (a > 270.0f && _prevMinuteAngle < 90.0f)
      _hour = _hour == 23 ? 0 : _hour + 1;

    // a placed hand stands until it moves; reading the same angle back may differ in its last bits
    if (_placedAngle >= 0 && std::fabs(a - _placedAngle) > 0.001f) _placedAngle = -1;
    // the wait must be unbroken: one frame outside the zone starts it again
    if (_placedAngle < 0 && a >= 0.0f && a < ProximityAngle) {
      _proximityTime += Time().DeltaTime();
      if (_proximityTime >= ProximityTime) _forceHour = (_hour + 1) % 24;
    } else {
      _proximityTime = 0;
      _forceHour = -1;
    }

    _prevMinuteAngle = a;
    _minute = RoundedMinute(a);
    // while forced, the hour trigger is told the next hour has just begun
    if (_forceHour >= 0)
      HourHand->SetState(_forceHour, 360.0f);
    else
      HourHand->SetState(_hour, a);
  }
  if (DialHighlight)
    DialHighlight->GetMaterial()->SetFloat("_AngleInRad",
                                           3.1415927f - _prevMinuteAngle * 0.017453292f);
}

}  // namespace cj
