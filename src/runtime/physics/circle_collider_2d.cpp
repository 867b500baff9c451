#include "runtime/physics/circle_collider_2d.hpp"

#include <cmath>

#include "runtime/core/transform.hpp"

namespace cj {

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Transform& t = GetTransform();
  const Vec2 centre = t.TransformPoint(Vec3(Offset)).xy();
  const Vec3 scale = t.LossyScale();
  const float r = Radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return (worldPoint - centre).SqrLength() <= r * r;
}

}  // namespace cj
