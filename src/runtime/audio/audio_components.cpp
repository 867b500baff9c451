// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_components.hpp"

#include "runtime/audio/audio_source.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {

void RegisterAudioComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterAudioComponents)) return;
  registry.Add<AudioSource>("AudioSource")
      .Field("Clip", &AudioSource::Clip)
      .Field("Volume", &AudioSource::Volume)
      .Field("Loop", &AudioSource::Loop)
      .Field("PlayOnStart", &AudioSource::PlayOnStart)
      .Field("Preload", &AudioSource::Preload)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace cj
