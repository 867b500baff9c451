// SPDX-License-Identifier: MIT
#include "fx/number_effects.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/particle_system.hpp"

namespace cj {

void NumberEffects::PlayActivate() {
  if (!ActivationEffect)
    throw GameError(GetObject().Path() + ": NumberEffects has no ActivationEffect");
  ActivationEffect->Play();
}

}  // namespace cj
