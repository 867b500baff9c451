// SPDX-License-Identifier: MIT
#include "toys/toys_components.hpp"

#include "clock/clock_components.hpp"
#include "clock/hour_trigger.hpp"
#include "input/input_components.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/physics_components.hpp"
#include "sound/sound_components.hpp"
#include "sound/sound_player.hpp"
#include "toys/accel_shaker.hpp"
#include "toys/animated_torque.hpp"
#include "toys/dragger.hpp"
#include "toys/physics_mouse_drag.hpp"
#include "toys/relative_angle_trigger.hpp"
#include "toys/toy_sound.hpp"

namespace cj {

void RegisterToysComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterToysComponents)) return;
  RegisterPhysicsComponents(registry);
  RegisterInputComponents(registry);
  RegisterSoundComponents(registry);
  RegisterClockComponents(registry);
  registry.Add<RelativeAngleTrigger>("RelativeAngleTrigger")
      .Field("ObjectB", &RelativeAngleTrigger::ObjectB)
      .Field("TriggerAngle", &RelativeAngleTrigger::TriggerAngle)
      .Field("RelaxAngle", &RelativeAngleTrigger::RelaxAngle)
      .Method("Trigger", &RelativeAngleTrigger::Trigger);
  registry.Add<PhysicsMouseDrag>("PhysicsMouseDrag")
      .Field("ForceMultiplier", &PhysicsMouseDrag::ForceMultiplier)
      .Field("CollisionGroup", &PhysicsMouseDrag::CollisionGroup);
  registry.Add<AccelShaker>("AccelShaker")
      .Field("ForceMultiplier", &AccelShaker::ForceMultiplier)
      .Field("DaytimeSoundName", &AccelShaker::DaytimeSoundName)
      .Field("NighttimeSoundName", &AccelShaker::NighttimeSoundName)
      .Field("SoundPlayer", &AccelShaker::SoundPlayer)
      .Field("SoundForceThreshold", &AccelShaker::SoundForceThreshold)
      .Field("SoundDelay", &AccelShaker::SoundDelay)
      .Field("Clock", &AccelShaker::Clock);
  registry.Add<AnimatedTorque>("AnimatedTorque").Field("Torque", &AnimatedTorque::Torque);
  registry.Add<Dragger>("Dragger");
  registry.Add<ToySound>("ToySound")
      .Field("Sound", &ToySound::Sound)
      .Field("MinSpeedChange", &ToySound::MinSpeedChange)
      .Field("FullSpeedChange", &ToySound::FullSpeedChange)
      .Field("RingAngle", &ToySound::RingAngle)
      .Field("RingSound", &ToySound::RingSound)
      .Field("MinInterval", &ToySound::MinInterval)
      .Field("MinVolume", &ToySound::MinVolume);
}

}  // namespace cj
