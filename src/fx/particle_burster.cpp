// SPDX-License-Identifier: MIT
#include "fx/particle_burster.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/render/particle_system.hpp"

namespace cj {

void ParticleBurster::Burst() {
  if (!System) throw GameError(GetObject().Path() + ": ParticleBurster has no System");
  System->Emit(EmitCount);
  System->Play();
}

}  // namespace cj
