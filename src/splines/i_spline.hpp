// SPDX-License-Identifier: MIT
#pragma once
// A curve sampled by a parameter t from 0 (its start) to 1 (its end), in the space of whatever
// owns it.
#include "runtime/core/math.hpp"

namespace cj {

class ISpline {
 public:
  virtual ~ISpline() = default;

  // The length of the curve, in the owner's length units.
  virtual float Length() const = 0;
  virtual Vec3 GetPosition(float t) const = 0;
  // The tangent at t; each spline says whether it is normalised.
  virtual Vec3 GetDirection(float t) const = 0;
  // GetPosition and GetDirection at once.
  virtual void GetTransform(float t, Vec3& outPosition, Vec3& outDirection) const = 0;
};

}  // namespace cj
