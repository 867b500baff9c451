// SPDX-License-Identifier: MIT
#include "driving/driving_components.hpp"

#include "driving/engine_driver.hpp"
#include "driving/engine_sounds.hpp"
#include "driving/path_tracker.hpp"
#include "driving/sound_trigger.hpp"
#include "driving/train_goal.hpp"
#include "runtime/data/type_builder.hpp"
#include "sound/sound_components.hpp"
#include "trains/train_components.hpp"

namespace cj {

void Rails::SoundTrigger::Fields(FieldTable<SoundTrigger>& t) {
  t.Field("EngineState", &SoundTrigger::EngineState).Field("SoundName", &SoundTrigger::SoundName);
}

void RegisterDrivingComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterDrivingComponents)) return;
  RegisterTrainComponents(registry);
  RegisterSoundComponents(registry);
  using namespace Rails;
  registry.Add<TrainGoal>("TrainGoal").Field("Delay", &TrainGoal::Delay);
  registry.Add<PathTracker>("PathTracker");
  registry.Add<EngineDriver>("EngineDriver")
      .Field("Acceleration", &EngineDriver::Acceleration)
      .Field("MaxSpeed", &EngineDriver::MaxSpeed)
      .Field("ApproachDistance", &EngineDriver::ApproachDistance)
      .Field("ApproachSpeed", &EngineDriver::ApproachSpeed)
      .Field("GoalAccuracy", &EngineDriver::GoalAccuracy)
      .Method("ReverseDirection", &EngineDriver::ReverseDirection);
  registry.Add<EngineSounds>("EngineSounds")
      .Field("SoundPlayer", &EngineSounds::SoundPlayer)
      .Field("Triggers", &EngineSounds::Triggers)
      .Field("ChuffSound", &EngineSounds::ChuffSound)
      .Field("ChuffDistance", &EngineSounds::ChuffDistance)
      .Field("ChuffMinSpeed", &EngineSounds::ChuffMinSpeed);
}

}  // namespace cj
