#include "sound/sound_components.hpp"

#include "runtime/data/registry.hpp"
#include "sound/sound_animation_events.hpp"
#include "sound/sound_player.hpp"
#include "runtime/audio/audio_components.hpp"

namespace cj {

void RegisterSoundComponents(Registry& registry) {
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
}

}  // namespace cj
