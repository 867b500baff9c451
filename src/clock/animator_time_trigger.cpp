// SPDX-License-Identifier: MIT
#include "clock/animator_time_trigger.hpp"

#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void AnimatorTimeTrigger::OnCreate() {
  if (!SoundPlayer)
    Log().Error("{0}: AnimatorTimeTrigger.SoundPlayer is not set", GetObject().Path());
}

void AnimatorTimeTrigger::UpdateTrigger(float currentTime) {
  // With TriggerTime 7, a step from 6.9 to 7.1 plays; the negative start value of _previousTime
  // keeps the first update silent.
  if (_previousTime >= 0 && _previousTime < TriggerTime && TriggerTime < currentTime && SoundPlayer)
    SoundPlayer->PlaySound(SoundName);
  _previousTime = currentTime;
}

}  // namespace cj
