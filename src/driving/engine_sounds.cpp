// SPDX-License-Identifier: MIT
#include "driving/engine_sounds.hpp"

#include <fmt/format.h>

#include <cmath>

#include "driving/engine_driver.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/trace.hpp"

namespace cj::Rails {

void EngineSounds::OnStart() {
  _driver.Reset(GetObject().GetComponent<EngineDriver>());
  if (EngineDriver* driver = _driver.Get()) driver->GetStateMachine().Listener = this;
}

// Lets go only while still the listener, so one that has taken its place stays connected and no
// pointer to this component is left behind.
void EngineSounds::OnDestroy() {
  if (EngineDriver* driver = _driver.Get(); driver && driver->GetStateMachine().Listener == this)
    driver->GetStateMachine().Listener = nullptr;
}

void EngineSounds::OnUpdate() {
  EngineDriver* driver = _driver.Get();
  cj::SoundPlayer* player = SoundPlayer.Get();
  if (!driver || !player || ChuffSound.empty() || ChuffDistance <= 0) return;
  const float speed = std::abs(driver->Speed());
  if (speed < ChuffMinSpeed) {
    _standing = true;
    return;
  }
  if (_standing) {
    _standing = false;
    _sinceChuff = ChuffDistance;  // moving off: the first puff at once
  } else {
    _sinceChuff += speed * Time().DeltaTime();
  }
  if (_sinceChuff < ChuffDistance) return;
  // one puff a frame at most; what is left over counts toward the next
  _sinceChuff = std::fmod(_sinceChuff, ChuffDistance);
  player->PlaySound(ChuffSound);
  Trace().Write(TraceCategory::Audio,
                fmt::format("chuff {} speed {:.2f} every {:.2f} s", GetObject().Path(), speed,
                            ChuffDistance / speed));
}

double EngineSounds::NextChangeIn() const {
  return _standing ? FrameDue::kNever : 0;
}

void EngineSounds::OnStateMachineTransition(const std::string& newState) {
  Log().Info("OnStateMachineTransition: {0}", newState);
  cj::SoundPlayer* player = SoundPlayer.Get();
  if (!player) return;
  for (const SoundTrigger& trigger : Triggers)
    if (trigger.EngineState == newState) player->PlaySound(trigger.SoundName);
}

}  // namespace cj::Rails
