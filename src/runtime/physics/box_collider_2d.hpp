// SPDX-License-Identifier: MIT
#pragma once
// A rectangle in the object's local space: it turns and scales with the object.
#include "runtime/physics/collider_2d.hpp"

namespace cj {

class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local units.
  Vec2 Size{1, 1};

 protected:
  void MakeShapes(const ShapeFrame& frame,
                  std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

}  // namespace cj
