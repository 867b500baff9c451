// SPDX-License-Identifier: MIT
#pragma once
// Collision-layer masks used by the game's hit tests.
namespace cj {

struct LayerTypes {
  // Layer 8: the hit areas that a touch takes hold of.
  static constexpr int Draggable = 1 << 8;
};

}  // namespace cj
