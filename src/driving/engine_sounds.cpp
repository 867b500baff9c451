/*
 * Connects the driver's state machine to the sound player by comparing each reported state name
 * with the triggers.
 */
#include "driving/engine_sounds.hpp"

#include "driving/engine_driver.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"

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

void EngineSounds::OnStateMachineTransition(const std::string& newState) {
  Log().Info("OnStateMachineTransition: {0}", newState);
  cj::SoundPlayer* player = SoundPlayer.Get();
  if (!player) return;
  for (const SoundTrigger& trigger : Triggers)
    if (trigger.EngineState == newState) player->PlaySound(trigger.SoundName);
}

}  // namespace cj::Rails
