// SPDX-License-Identifier: MIT
#include "toys/accel_shaker.hpp"

#include "clock/hour_trigger.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/input/input_state.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void AccelShaker::OnStart() {
  _body = GetObject().GetComponent<Rigidbody2D>();
  _input = &Input();
  _prevAcceleration = _input->Acceleration().xy();
  if (!_body)
    throw InvalidOperationError(GetObject().Path() +
                                ": AccelShaker needs a Rigidbody2D on its object");
  if (SoundPlayer && !Clock)
    throw InvalidOperationError(GetObject().Path() +
                                ": AccelShaker needs a Clock to tell day from night");
}

void AccelShaker::OnPhysicsStep() {
  const Vec3 acceleration = _input->Acceleration();
  _shakerForce.x = (acceleration.x - _prevAcceleration.x) * ForceMultiplier;
  // a zero push is no push: it must not keep a resting body awake
  if (Rigidbody2D* body = _body.Get(); body && _shakerForce.x != 0) body->AddForce(_shakerForce);
  _prevAcceleration = _input->Acceleration().xy();
}

void AccelShaker::OnUpdate() {
  _timeSinceLastSound += Time().DeltaTime();
  // only a push towards +x sounds; the value is the last physics step's push
  if (!SoundPlayer || !Clock || _shakerForce.x <= SoundForceThreshold ||
      (_hasSounded && _timeSinceLastSound <= SoundDelay))
    return;
  _timeSinceLastSound = 0;
  _hasSounded = true;
  SoundPlayer->PlaySound(Clock->IsDaytime() ? DaytimeSoundName : NighttimeSoundName);
}

double AccelShaker::NextChangeIn() const {
  const Vec3 a = Input().Acceleration();
  const bool pushed =
      _shakerForce.x != 0 || a.x != _prevAcceleration.x || a.y != _prevAcceleration.y;
  return pushed ? 0 : FrameDue::kNever;
}

}  // namespace cj
