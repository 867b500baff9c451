// SPDX-License-Identifier: MIT
#pragma once
// Turns a sideways shake of the device into a push on the body of its object, and answers a
// strong enough shake with a sound: one by day, one by night, as the clock's hour trigger says.
// Only a change of the x reading between two physics steps pushes; a device held still or
// tilted steadily gives nothing.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class HourTrigger;
class Rigidbody2D;
class SoundPlayer;

class AccelShaker : public Component {
 public:
  // Newtons per g of change of the x acceleration between two physics steps.
  float ForceMultiplier = 2;
  std::string DaytimeSoundName;
  std::string NighttimeSoundName;
  // Without one the shaker is silent.
  Ref<cj::SoundPlayer> SoundPlayer;
  // The push must be greater than this (newtons) for a sound.
  float SoundForceThreshold = 1;
  // Seconds: the least time between two shake sounds.
  float SoundDelay = 1;
  // Tells day from night; needed with a sound player.
  Ref<HourTrigger> Clock;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

  // The push of the last physics step (only x is ever set).
  Vec2 ShakerForce() const { return _shakerForce; }

 private:
  Ref<Rigidbody2D> _body;
  // the runtime's input, kept so that a physics step looks no service up
  const InputState* _input = nullptr;
  Vec2 _shakerForce;
  Vec2 _prevAcceleration;
  float _timeSinceLastSound = 0;
  // the first shake sounds at once, even in the scene's first second
  bool _hasSounded = false;
};

}  // namespace cj
