// SPDX-License-Identifier: MIT
#include "runtime/physics/polygon_collider_2d.hpp"

#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"

namespace cj {

bool IsValidPolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (b2DistanceSquared(points[i], points[j]) < 0.25f * b2_linearSlop * b2_linearSlop)
        return false;
  // convex: every turn goes the same way, and the turns enclose an area
  float area = 0;
  int sign = 0;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const b2Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    const float turn = b2Cross(b - a, c - b);
    area += b2Cross(a, b);
    // A corner on a straight edge has no turn and is passed over, so a square with an extra point
    // halfway along one side still passes.
    if (std::fabs(turn) <= b2_epsilon) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // The cross products sum to twice the signed area: a unit square gives 2, halved to 1. A
  // clockwise list gives a negative sum, hence fabs.
  return sign != 0 && std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

void PolygonCollider2D::MakeShapes(const ShapeFrame& frame,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> points;
  for (Vec2 p : Points) points.push_back(frame.ToBody(Offset + p));
  if (!IsValidPolygon(points)) {
    Log().Error("{0}: PolygonCollider2D needs 3 to 8 corners of a convex shape",
                GetObject().Path());
    return;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(points.data(), static_cast<int32>(points.size()));
  out.push_back(std::move(polygon));
}

}  // namespace cj
