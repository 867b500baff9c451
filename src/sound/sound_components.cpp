// SPDX-License-Identifier: MIT
#include "sound/sound_components.hpp"

#include "runtime/audio/audio_components.hpp"
#include "runtime/data/type_builder.hpp"
#include "sound/sound_animation_events.hpp"
#include "sound/sound_player.hpp"
#include "sound/volume_group.hpp"

namespace cj {

void RegisterSoundComponents(Registry& registry) {
  // The function's own address serves as the key, so a repeated call returns before adding the
  // types twice.
  if (!registry.FirstRegistration(RegisterSoundComponents)) return;
  RegisterAudioComponents(registry);
  registry.Add<SoundPlayer>("SoundPlayer")
      .Field("Root", &SoundPlayer::Root)
      .Method("PlaySound", &SoundPlayer::PlaySound)
      .Method("PlaySoundNoInterrupt", &SoundPlayer::PlaySoundNoInterrupt)
      .Method("StopAllSequences", &SoundPlayer::StopAllSequences);
  registry.Add<SoundAnimationEvents>("SoundAnimationEvents")
      .Field("SoundRoot", &SoundAnimationEvents::SoundRoot)
      .Method("PlaySound", &SoundAnimationEvents::PlaySound);
  registry.Add<VolumeGroup>("VolumeGroup")
      .Field("Setting", &VolumeGroup::Setting)
      .Method("Apply", &VolumeGroup::Apply);
}

}  // namespace cj
