// SPDX-License-Identifier: MIT
#pragma once
// A convex polygon of 3 to 8 corners, in the object's local space around Offset. Corners that
// make no convex area are an error in the log, and the collider then has no shape.
#include <vector>

#include "runtime/physics/collider_2d.hpp"

namespace cj {

class PolygonCollider2D : public Collider2D {
 public:
  // Local units, in either winding order.
  std::vector<Vec2> Points;

 protected:
  void MakeShapes(const ShapeFrame& frame,
                  std::vector<std::unique_ptr<b2Shape>>& out) const override;
};

// Whether Box2D can make a polygon of these points (3 to 8, enclosing an area, not too close).
bool IsValidPolygon(const std::vector<b2Vec2>& points);

}  // namespace cj
