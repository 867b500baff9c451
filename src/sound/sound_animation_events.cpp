// SPDX-License-Identifier: MIT
#include "sound/sound_animation_events.hpp"

#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void SoundAnimationEvents::PlaySound(std::string soundName) {
  if (!SoundRoot) {
    Log().Error("{0}: SoundAnimationEvents.SoundRoot is not set; can't play {1}",
                GetObject().Path(), soundName);
    return;
  }
  SoundRoot->PlaySound(std::move(soundName));
}

}  // namespace cj
