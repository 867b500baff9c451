// SPDX-License-Identifier: MIT
#include "runtime/ui/ui_play_sound.hpp"

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/object.hpp"

namespace cj {

void UIPlaySound::Play() {
  AudioSource* source = Source ? Source.Get() : GetObject().GetComponent<AudioSource>();
  if (source) source->Play();
}

}  // namespace cj
