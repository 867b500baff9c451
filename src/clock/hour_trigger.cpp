// SPDX-License-Identifier: MIT
#include "clock/hour_trigger.hpp"

#include "clock/animator_time_trigger.hpp"
#include "clock/dial.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void HourTrigger::OnCreate() {
  const std::string path = GetObject().Path();
  if (HourNumbers.size() != kNumHourNumbers)
    Log().Error("{0}: HourTrigger.HourNumbers must hold {1} entries, not {2}", path,
                kNumHourNumbers, HourNumbers.size());
  if (!SoundPlayer) Log().Error("{0}: HourTrigger.SoundPlayer is not set", path);
}

void HourTrigger::OnStart() {
  if (DayAnimator)
    for (AnimatorTimeTrigger* t : DayAnimator->GetObject().GetComponents<AnimatorTimeTrigger>())
      _timeTriggers.emplace_back(t);
}

// Gives null for an index outside the list, including the -1 held before the first SetState, so
// callers test the result instead of the index.
Animator* HourTrigger::HourNumber(int index) const {
  // a list of the wrong length was reported at load; the missing numbers stay dark
  if (index < 0 || index >= static_cast<int>(HourNumbers.size())) return nullptr;
  return HourNumbers[static_cast<size_t>(index)].Get();
}

void HourTrigger::PulseCurrentHour() {
  if (Animator* number = HourNumber(_currentHour)) number->SetTrigger("ActivateWithEffect");
}

void HourTrigger::PlayClockSound(const char* name) {
  if (SoundPlayer) SoundPlayer->PlaySound(name);
}

void HourTrigger::SetState(int hour, float minuteAngle) {
  // the minute hand's clockwise travel from 12, 0 to 360 degrees
  const float m = 360.0f - minuteAngle;
  const int h = hour % 12;
  GetTransform().SetEulerAngles({0, 0, HourHandAngle(h, m / kDegreesPerMinute)});

  if (h != _currentHour) {
    if (_currentHour != -1) {
      const int p = _currentHour;
      if (Animator* old = HourNumber(p)) old->SetBool("Active", false);
      Animator* now = HourNumber(h);
      if (now) now->SetBool("Active", true);
      bool forwards = (h == 0 && p == 11) || (!(h == 11 && p == 0) && h > p);
      if (forwards) {
        SendCuckooOut(hour);
        if (now) now->SetTrigger("ActivateWithEffect");
      } else if (now) {
        now->SetTrigger("ActivateWithoutEffect");
      }
    }
    PlayClockSound("HourClick");
  }

  // the whole minute that has begun; 60 only for a hand that reads exactly 12
  const int whole = static_cast<int>(m);
  const int minute = whole / 6;
  const int q = _currentMinute;
  _currentHour = h;
  _currentHour24 = hour;
  if (minute != q) {
    // a q of -1 counts as block 0
    if (whole / (6 * kMinuteSoundFrequency) != q / kMinuteSoundFrequency)
      PlayClockSound("MinuteClick");
    MinuteEvent.Invoke(hour, minute);
  }
  _currentMinute = minute;

  if (DayAnimator) {
    const float t = static_cast<float>(hour) + m / 360.0f;
    DayAnimator->Play("DayCycle", 0, t / 24.0f);
    DayAnimator->SetSpeed(0);
    for (auto& trigger : _timeTriggers)
      if (trigger) trigger->UpdateTrigger(t);
  }
}

void HourTrigger::SendCuckooOut(int hour) {
  if (!Cuckoo) return;
  Cuckoo->SetInteger("CurrentHour", hour);
  _cuckooHour = hour;
  // still opening: the calls are counted from the hour as the doors have opened
  if (!CuckooOpeningState.empty() && Cuckoo->IsInState(CuckooOpeningState)) return;
  const bool calling = !CuckooClosingState.empty() && !Cuckoo->IsInState(CuckooHomeState) &&
                       !Cuckoo->IsInState(CuckooClosingState);
  // the old call ends: the bird goes in, and comes out again for the new hour
  if (calling) Cuckoo->Play(CuckooClosingState);
  Cuckoo->SetTrigger(CuckooTrigger);
}

void HourTrigger::BypassCuckooForCurrentHour() {
  if (Cuckoo) Cuckoo->ResetTrigger(CuckooTrigger);
}

}  // namespace cj
