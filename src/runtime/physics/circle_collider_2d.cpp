// SPDX-License-Identifier: MIT
#include "runtime/physics/circle_collider_2d.hpp"

namespace cj {

void CircleCollider2D::MakeShapes(const ShapeFrame& frame,
                                  std::vector<std::unique_ptr<b2Shape>>& out) const {
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = frame.ToBody(Offset);
  circle->m_radius = std::max(Radius * frame.RadiusScale(), b2_linearSlop);
  out.push_back(std::move(circle));
}

}  // namespace cj
