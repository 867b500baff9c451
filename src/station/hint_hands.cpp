#include "station/hint_hands.hpp"

#include <algorithm>
#include <cmath>

#include "clock/simple_time.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/ui/ui_alpha.hpp"

namespace cj {

namespace {
// Hands turn clockwise, which is negative about z.
float MinuteAngle(int minute) {
  return -6.0f * static_cast<float>(minute);
}
float HourAngle(int hour, int minute) {
  return -30.0f * static_cast<float>(hour % 12) - 0.5f * static_cast<float>(minute);
}
// The unsigned difference of two angles, 0 to 180 degrees.
float Apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}
void Turn(Object* mark, float angle) {
  if (!mark) return;
  mark->GetTransform().SetLocalEulerAngles({0, 0, angle});
  mark->SetActive(true);
}
}  // namespace

void HintHands::OnCreate() {
  if (UIAlpha* ghost = Ghost.Get()) {
    ghost->SetAlpha(0);
    ghost->GetObject().SetActive(false);
  }
  ClearMark();
}

bool HintHands::OnARealHand(float angle) const {
  for (const Ref<Object>& hand : {HourHand, MinuteHand})
    if (const Object* real = hand.Get();
        real && Apart(real->GetTransform().EulerAngles().z, angle) < kOnAHand)
      return true;
  return false;
}

void HintHands::ShowGhost(const SimpleTime& time) {
  const float hourAngle = HourAngle(time.Hour(), time.Minute());
  const float minuteAngle = MinuteAngle(time.Minute());
  if (Object* hand = GhostHourHand.Get())
    hand->GetTransform().SetLocalEulerAngles({0, 0, hourAngle});
  if (Object* hand = GhostMinuteHand.Get())
    hand->GetTransform().SetLocalEulerAngles({0, 0, minuteAngle});
  _pulseHour = OnARealHand(hourAngle);
  _pulseMinute = OnARealHand(minuteAngle);
  if (UIAlpha* ghost = Ghost.Get()) {
    ghost->GetObject().SetActive(true);
    ghost->SetAlpha(GhostAlpha);
  }
  _shownFor = 0;
}

void HintHands::MarkTime(const SimpleTime& time) {
  Turn(RimMark.Get(), MinuteAngle(time.Minute()));
  // the hour hand points at the number on the full hour, and lies between it and the next
  // for the minutes after
  Turn(HourMark.Get(), HourAngle(time.Hour(), 0));
  if (time.Minute() > 0)
    Turn(NextHourMark.Get(), HourAngle(time.Hour() + 1, 0));
  else if (Object* next = NextHourMark.Get())
    next->SetActive(false);
}

void HintHands::ClearMark() {
  for (Object* mark : {RimMark.Get(), HourMark.Get(), NextHourMark.Get()})
    if (mark) mark->SetActive(false);
}

void HintHands::Pulse(float scale) {
  if (Object* hand = GhostHourHand.Get())
    hand->GetTransform().SetLocalScale(
        Vec3(_pulseHour ? scale : 1.0f, _pulseHour ? scale : 1.0f, 1));
  if (Object* hand = GhostMinuteHand.Get())
    hand->GetTransform().SetLocalScale(
        Vec3(_pulseMinute ? scale : 1.0f, _pulseMinute ? scale : 1.0f, 1));
}

void HintHands::OnUpdate() {
  if (_shownFor < 0) return;
  _shownFor += Time().DeltaTime();
  // two beats: the ghost swells and settles twice
  if (_shownFor < PulseTime) {
    const double beat = std::sin(3.14159265 * 2.0 * _shownFor / std::max(PulseTime, 0.01f));
    Pulse(1.0f + (PulseScale - 1.0f) * static_cast<float>(beat * beat));
  } else {
    Pulse(1.0f);
  }
  const double fading = _shownFor - ShowTime;
  UIAlpha* ghost = Ghost.Get();
  if (fading < FadeTime) {
    if (ghost && fading > 0)
      ghost->SetAlpha(GhostAlpha * static_cast<float>(1.0 - fading / std::max(FadeTime, 0.01f)));
    return;
  }
  _shownFor = -1;
  if (ghost) {
    ghost->SetAlpha(0);
    ghost->GetObject().SetActive(false);
  }
}

}  // namespace cj
