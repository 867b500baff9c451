#pragma once
// A rectangle in the object's local space: it turns and scales with the object.
#include "runtime/physics/collider_2d.hpp"

namespace cj {

class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local units.
  Vec2 Size{1, 1};

  bool OverlapPoint(Vec2 worldPoint) const override;
};

}  // namespace cj
