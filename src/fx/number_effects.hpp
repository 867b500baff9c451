// SPDX-License-Identifier: MIT
#pragma once
// Plays a particle effect when a number lights up; called by an animation event.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class ParticleSystem;

class NumberEffects : public Component {
 public:
  Ref<ParticleSystem> ActivationEffect;

  void PlayActivate();
};

}  // namespace cj
