// SPDX-License-Identifier: MIT
#pragma once
// A chain of sample points taken from a smooth source curve at roughly equal spacing, each with
// the source's direction there; linear in between. The parameter is spread evenly over the
// pieces, so a distance d changes it by about d / Length everywhere. Rail curves carry one.
#include <vector>

#include "runtime/data/field_codec_fwd.hpp"
#include "splines/i_spline.hpp"

namespace cj {

class Gizmos;
class Transform;

class PolyLinearSpline : public ISpline {
 public:
  PolyLinearSpline() = default;
  // Resamples `sourceSpline` into `numPoints` points (see Build).
  PolyLinearSpline(const ISpline& sourceSpline, int numPoints);

  // The sample points, Points[0] the start and Points[N-1] the end.
  std::vector<Vec3> Points;
  // The source's direction at each sample point, as the source gave it.
  std::vector<Vec3> Directions;

  // The sum of the straight pieces; valid after RecalcLength (or Build).
  float Length() const override { return _length; }

  // Places each inner point about one step (Length / (numPoints - 1)) from the one before it,
  // measured in a straight line. Throws ArgumentError for fewer than two points.
  void Build(const ISpline& sourceSpline, int numPoints);
  // Places the points so that every piece is of the same straight length, for a source of any
  // length: the rail baker's resampling, so that one step in t covers the same length
  // everywhere. Throws ArgumentError for fewer than two points.
  void BuildEvenly(const ISpline& sourceSpline, int numPoints);
  // The smallest parameter of the source, searched forward from originT, at which the source is
  // requiredLength away from originPoint in a straight line (approached from below).
  static float GetParamAtLength(const ISpline& sourceSpline, Vec3 originPoint, float originT,
                                float requiredLength);
  void RecalcLength();
  // The piece for t, spread evenly over the pieces; t = 1 gives the last piece with localT 1.
  void SplineToLocal(float t, int& pointIndex, float& localT) const;
  Vec3 InterpolatePosition(int point1, int point2, float ratio) const;
  // The stored direction at a ratio of exactly 0 or 1, otherwise the normalised blend.
  Vec3 InterpolateDirection(int point1, int point2, float ratio) const;

  Vec3 GetPosition(float t) const override;
  Vec3 GetDirection(float t) const override;
  // Debug drawing: white lines between successive points, placed by `parent` (none: as they
  // are); nothing with fewer than two points.
  void DrawGizmo(Gizmos& gizmos, const Transform* parent) const;
  // Writes nothing when there are fewer than two points.
  void GetTransform(float t, Vec3& outPosition, Vec3& outDirection) const override;

  // Stored fields of scene content: "Points" and "Directions".
  static void Fields(FieldTable<PolyLinearSpline>& t);

 private:
  float _length = 0;
};

}  // namespace cj
