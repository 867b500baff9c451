// SPDX-License-Identifier: MIT
#pragma once
// A circle; its radius grows with the larger of the object's x and y scales.
#include "runtime/physics/collider_2d.hpp"

namespace cj {

class CircleCollider2D : public Collider2D {
 public:
  // Local units.
  float Radius = 0.5f;

 protected:
  void MakeShapes(const ShapeFrame& frame,
                  std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

}  // namespace cj
