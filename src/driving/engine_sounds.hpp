#pragma once
// Plays sounds when the locomotive's driver changes its driving state: the listener of the
// state machine of the EngineDriver on the same object.
#include <vector>

#include "driving/i_state_machine_listener.hpp"
#include "driving/sound_trigger.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"
#include "sound/sound_player.hpp"

namespace cj::Rails {

class EngineDriver;

class EngineSounds : public Component, public IStateMachineListener {
 public:
  // The sound player to play through, or none.
  Ref<cj::SoundPlayer> SoundPlayer;
  // Every trigger whose state matches plays, in order.
  std::vector<SoundTrigger> Triggers;

  // Becomes the listener of the driver's state machine (replacing any other).
  void OnStart() override;
  void OnDestroy() override;
  // Logs "OnStateMachineTransition: {0}" and plays the matching triggers' sounds.
  void OnStateMachineTransition(const std::string& newState) override;

 private:
  Ref<EngineDriver> _driver;
};

}  // namespace cj::Rails
