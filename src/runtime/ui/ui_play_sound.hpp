// SPDX-License-Identifier: MIT
#pragma once
// The click sound of a button: while enabled, a click of the button on the same object plays
// the sound source (Source, or the AudioSource on the same object).
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class UIPlaySound : public Component {
 public:
  Ref<AudioSource> Source;  // null: the AudioSource on this object

  // Plays the source from its start (what a click does while this is enabled).
  void Play();
};

}  // namespace cj
