// SPDX-License-Identifier: MIT
#pragma once
// Swaps the object's material for another when content asks (Flip); nothing flips it back.
#include "runtime/core/component.hpp"
#include "runtime/render/material.hpp"

namespace cj {

class MaterialFlipper : public Component {
 public:
  MaterialRef FlipTo;  // "materials/....material.json"

  void Flip();
};

}  // namespace cj
