// SPDX-License-Identifier: MIT
#pragma once
// A sound at a time of day, placed on the day animator's object: it plays when the clock is
// turned forwards past TriggerTime, never backwards and never on the first update.
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class SoundPlayer;

class AnimatorTimeTrigger : public Component {
 public:
  // Time of day in hours, 0 to 24.
  float TriggerTime = 0;
  // Required.
  Ref<cj::SoundPlayer> SoundPlayer;
  std::string SoundName;

  // `currentTime` in hours of the day. An update that lands exactly on TriggerTime swallows it.
  void UpdateTrigger(float currentTime);

  void OnCreate() override;

 private:
  float _previousTime = -1;
};

}  // namespace cj
