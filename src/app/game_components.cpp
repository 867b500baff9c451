// SPDX-License-Identifier: MIT
#include "app/game_components.hpp"

#include "clock/clock_components.hpp"
#include "driving/driving_components.hpp"
#include "fx/fx_components.hpp"
#include "input/input_components.hpp"
#include "rails/rails_components.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/audio/audio_components.hpp"
#include "runtime/data/registry.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/render/render_components.hpp"
#include "runtime/ui/ui_components.hpp"
#include "shell/shell_components.hpp"
#include "sound/sound_components.hpp"
#include "station/station_components.hpp"
#include "toys/toys_components.hpp"
#include "trains/train_components.hpp"

namespace cj {

// One line per subsystem; each subsystem registers all of its components in one function.
void RegisterGameComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterGameComponents)) return;
  RegisterAudioComponents(registry);
  RegisterAnimComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterRailsComponents(registry);
  RegisterTrainComponents(registry);
  RegisterDrivingComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterSoundComponents(registry);
  RegisterInputComponents(registry);
  RegisterClockComponents(registry);
  RegisterShellComponents(registry);
  RegisterFxComponents(registry);
  RegisterToysComponents(registry);
  RegisterStationComponents(registry);
}

}  // namespace cj
