// SPDX-License-Identifier: MIT
#include "runtime/physics/box_collider_2d.hpp"

#include <cmath>

namespace cj {

void BoxCollider2D::MakeShapes(const ShapeFrame& frame,
                               std::vector<std::unique_ptr<b2Shape>>& out) const {
  // the box is upright in the object's space, so the object's scale stretches it along its sides
  const float hx = std::max(std::fabs(Size.x * frame.scale.x) * 0.5f, b2_linearSlop);
  const float hy = std::max(std::fabs(Size.y * frame.scale.y) * 0.5f, b2_linearSlop);
  const float angle = frame.objectToWorld.q.GetAngle() - frame.worldToBody.q.GetAngle();
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(hx, hy, frame.ToBody(Offset), angle);
  out.push_back(std::move(box));
}

}  // namespace cj
