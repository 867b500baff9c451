#include "runtime/physics/box_collider_2d.hpp"

#include <cmath>

#include "runtime/core/transform.hpp"

namespace cj {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Vec3 local = GetTransform().InverseTransformPoint(Vec3(worldPoint));
  return std::fabs(local.x - Offset.x) <= Size.x * 0.5f && std::fabs(local.y - Offset.y) <= Size.y * 0.5f;
}

}  // namespace cj
