// SPDX-License-Identifier: MIT
#pragma once
// A line through points (a Box2D chain): a floor, a wall, a slope; with Loop, a closed outline.
// Bodies collide with the line from either side. Fewer than 2 points (3 for a loop), or points
// closer than Box2D's tolerance, are an error in the log, and the collider then has no shape.
#include <vector>

#include "runtime/physics/collider_2d.hpp"

namespace cj {

class EdgeCollider2D : public Collider2D {
 public:
  // Local units, around Offset.
  std::vector<Vec2> Points;
  bool Loop = false;

 protected:
  void MakeShapes(const ShapeFrame& frame,
                  std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

}  // namespace cj
