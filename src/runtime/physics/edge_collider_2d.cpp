// SPDX-License-Identifier: MIT
#include "runtime/physics/edge_collider_2d.hpp"

#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"

namespace cj {

void EdgeCollider2D::MakeShapes(const ShapeFrame& frame,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> points;
  for (Vec2 p : Points) points.push_back(frame.ToBody(Offset + p));
  bool valid = points.size() >= (Loop ? 3u : 2u);
  for (size_t i = 0; valid && i + 1 < points.size(); ++i)
    valid = b2DistanceSquared(points[i], points[i + 1]) > b2_linearSlop * b2_linearSlop;
  // A loop joins its last point to the first by itself, so an outline that repeats its first point
  // at the end is rejected here.
  if (valid && Loop)
    valid = b2DistanceSquared(points.front(), points.back()) > b2_linearSlop * b2_linearSlop;
  if (!valid) {
    Log().Error("{0}: EdgeCollider2D needs {1} points or more, each apart from the next",
                GetObject().Path(), Loop ? 3 : 2);
    return;
  }
  auto chain = std::make_unique<b2ChainShape>();
  const int32 n = static_cast<int32>(points.size());
  if (Loop) {
    chain->CreateLoop(points.data(), n);
  } else {
    // the ends continue straight on, so that nothing catches on them
    const b2Vec2 before = points[0] + (points[0] - points[1]),
                 after = points[n - 1] + (points[n - 1] - points[n - 2]);
    // For the points (0, 0), (1, 0), (3, 0) the neighbours passed here are (-1, 0) and (5, 0).
    chain->CreateChain(points.data(), n, before, after);
  }
  out.push_back(std::move(chain));
}

}  // namespace cj
