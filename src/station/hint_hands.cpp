// SPDX-License-Identifier: MIT
#include "station/hint_hands.hpp"

#include <algorithm>
#include <cmath>

#include "clock/dial.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/ui/ui_alpha.hpp"

namespace cj {

namespace {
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
        real && std::fabs(DeltaAngle(real->GetTransform().EulerAngles().z, angle)) < kOnAHand)
      return true;
  return false;
}

void HintHands::ShowGhost(const SimpleTime& time) {
  const float hourAngle = HourHandAngle(time.Hour(), static_cast<float>(time.Minute()));
  const float minuteAngle = MinuteHandAngle(static_cast<float>(time.Minute()));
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
  Turn(RimMark.Get(), MinuteHandAngle(static_cast<float>(time.Minute())));
  // the hour hand points at the number on the full hour, and lies between it and the next
  // for the minutes after
  Turn(HourMark.Get(), HourHandAngle(time.Hour(), 0));
  if (time.Minute() > 0)
    Turn(NextHourMark.Get(), HourHandAngle(time.Hour() + 1, 0));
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

double HintHands::NextChangeIn() const {
  return _shownFor < 0 ? FrameDue::kNever : 0;
}

}  // namespace cj
