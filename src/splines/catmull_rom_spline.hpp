// SPDX-License-Identifier: MIT
#pragma once
// A uniform Catmull-Rom spline (tension one half) through control points. The first and last
// points only guide the end segments; the curve runs from Points[1] to Points[N-2]. Used when
// rail shapes are authored; the game itself reads the resampled poly-linear spline.
#include <vector>

#include "splines/i_spline.hpp"

namespace cj {

class Gizmos;
class Transform;

class CatmullRomSpline : public ISpline {
 public:
  // The number of straight pieces by which the curve is measured.
  static constexpr int _kNumSubdivisions = 30;

  CatmullRomSpline() = default;
  // Copies `points` and measures the curve.
  explicit CatmullRomSpline(std::vector<Vec3> points);

  // The control points, guide points included.
  std::vector<Vec3> Points;
  // Entry k (1 <= k <= N-3) is the chord of segment k, Points[k] to Points[k+1]; the rest are 0.
  std::vector<float> LinearLengths;

  float Length() const override { return _length; }
  // The sum of all chords.
  float LinearLength() const { return m_linearLength; }

  // Recomputes the chords and the length from Points; call it after changing Points.
  void RecalcLength();
  // Shares t out among the segments in proportion to their chords. A t on the boundary of two
  // segments selects the earlier one with localT 1.
  void SplineToLocal(float t, int& pointIndex, float& localT) const;

  Vec3 GetPosition(float t) const override;
  // The derivative with respect to the segment parameter, not normalised.
  Vec3 GetDirection(float t) const override;
  void GetTransform(float t, Vec3& outPosition, Vec3& outDirection) const override;

  // A new spline over the same points in reverse order; this one is unchanged.
  CatmullRomSpline GetReverseCopy() const;

  // Debug drawing: the curve as 30 white pieces and a wire sphere of 0.2 at each control point
  // (blue at the first and last, green between), placed by `parent` (none: as they are).
  void DrawGizmo(Gizmos& gizmos, const Transform* parent) const;

 private:
  // Whether sampling has a curve to work on; otherwise positions and directions are zero, or
  // (all through points at one place) the first through point and no direction.
  enum class Shape { None, Point, Curve };
  Shape GetShape() const;
  void Evaluate(int pointIndex, float localT, Vec3* position, Vec3* direction) const;

  float _length = 0;
  float m_linearLength = 0;
};

}  // namespace cj
