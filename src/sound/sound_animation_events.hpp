// SPDX-License-Identifier: MIT
#pragma once
// Lets animation clips play sounds by name: an event calls PlaySound with the sound's name.
#include <string>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class SoundPlayer;

class SoundAnimationEvents : public Component {
 public:
  // The player whose sounds the events name.
  Ref<cj::SoundPlayer> SoundRoot;

  void PlaySound(std::string soundName);
};

}  // namespace cj
