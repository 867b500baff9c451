#pragma once
// A 2D collision shape on its object's layer, placed by the object's world transform. Colliders
// are known to the physics world while they are active and enabled.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class Collider2D : public Component {
 public:
  // Centre of the shape in the object's local units.
  Vec2 Offset{0, 0};

  // Whether the world point lies inside the shape at the object's current placement.
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace cj
