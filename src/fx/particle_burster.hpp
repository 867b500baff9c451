// SPDX-License-Identifier: MIT
#pragma once
// Throws out a handful of particles at once and lets the system go on playing (Burst), for a
// star won or a right answer.
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class ParticleSystem;

class ParticleBurster : public Component {
 public:
  Ref<ParticleSystem> System;
  int EmitCount = 0;  // particles thrown out at once

  void Burst();
};

}  // namespace cj
