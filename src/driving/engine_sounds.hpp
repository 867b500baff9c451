// SPDX-License-Identifier: MIT
#pragma once
// Plays sounds when the locomotive's driver changes its driving state: the listener of the
// state machine of the EngineDriver on the same object. A steam engine also puffs while it
// moves: one chuff for every stretch of rail it covers, so the puffs come faster as it speeds up.
#include <string>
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
  // The sound of one puff while the engine moves; empty for an engine that does not puff.
  std::string ChuffSound;
  // Rail units the engine covers from one puff to the next.
  float ChuffDistance = 1.2f;
  // Below this speed (rail units per second, either way) the engine stands and does not puff.
  float ChuffMinSpeed = 0.05f;

  // Becomes the listener of the driver's state machine (replacing any other).
  void OnStart() override;
  // Puffs once the engine has covered ChuffDistance since the last puff; the first puff comes as
  // soon as it moves off. Each puff is traced: "audio chuff <object> speed <s> every <t> s".
  void OnUpdate() override;
  double NextChangeIn() const override;
  void OnDestroy() override;
  // Logs "OnStateMachineTransition: {0}" and plays the matching triggers' sounds.
  void OnStateMachineTransition(const std::string& newState) override;

 private:
  Ref<EngineDriver> _driver;
  // Rail units covered since the last puff; a standing engine is ready to puff at once.
  float _sinceChuff = 0;
  bool _standing = true;
};

}  // namespace cj::Rails
