// SPDX-License-Identifier: MIT
#pragma once
// A placement as 2D physics sees it: the world position's x and y, and the turn of the object's
// x axis in the xy plane.
#include <cmath>

#include "runtime/core/math.hpp"
#include "runtime/core/transform.hpp"

namespace cj {

struct WorldPose {
  Vec2 position;
  float angle = 0;  // radians, counterclockwise
  bool operator==(const WorldPose&) const = default;
};

// The sum of the placement versions of a transform and its parents: it changes whenever the
// world placement may have changed.
inline unsigned long long ChainVersion(const Transform* t) {
  unsigned long long sum = 0;
  for (; t; t = t->ParentTransform()) sum += t->Version();
  return sum;
}

inline WorldPose WorldPoseOf(const Transform& t) {
  const Vec3 right = t.Rotation() * Vec3::Right();
  return {t.Position().xy(), std::atan2(right.y, right.x)};
}

}  // namespace cj
