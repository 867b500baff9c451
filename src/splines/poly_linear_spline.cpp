// SPDX-License-Identifier: MIT
#include "splines/poly_linear_spline.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/core/errors.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/data/field_codec.hpp"

namespace cj {

namespace {
constexpr float kLengthTolerance = 0.00001f;
}

PolyLinearSpline::PolyLinearSpline(const ISpline& sourceSpline, int numPoints) {
  Build(sourceSpline, numPoints);
}

void PolyLinearSpline::Fields(FieldTable<PolyLinearSpline>& t) {
  t.Field("Points", &PolyLinearSpline::Points).Field("Directions", &PolyLinearSpline::Directions);
}

void PolyLinearSpline::Build(const ISpline& sourceSpline, int numPoints) {
  if (numPoints < 2) throw ArgumentError();
  const float sourceLength = sourceSpline.Length();
  Points.assign(numPoints, Vec3{});
  Directions.assign(numPoints, Vec3{});
  _length = 0;
  sourceSpline.GetTransform(0, Points[0], Directions[0]);
  sourceSpline.GetTransform(1, Points[numPoints - 1], Directions[numPoints - 1]);
  const float step = sourceLength / static_cast<float>(numPoints - 1);
  float t = 0;
  for (int i = 1; i <= numPoints - 2; ++i) {
    t = GetParamAtLength(sourceSpline, Points[i - 1], t, step);
    sourceSpline.GetTransform(t, Points[i], Directions[i]);
  }
  RecalcLength();
}

namespace {

// The first parameter after `fromT` at which the source lies `chord` away from `origin` in a
// straight line, or 1 if it never does. The probes are a fixed share of the source apart, so
// that a long source is searched as finely as a short one; the crossing is then bisected.
float ParamAtChord(const ISpline& source, const Vec3& origin, float fromT, float chord,
                   float probe) {
  auto distanceAt = [&](float t) { return (source.GetPosition(t) - origin).Length(); };
  float below = fromT, above = fromT;
  while (above < 1) {
    above = std::min(1.0f, above + probe);
    if (distanceAt(above) >= chord) break;
    below = above;
  }
  if (distanceAt(above) < chord) return 1;
  for (int i = 0; i < 40 && above - below > 0; ++i) {
    const float middle = below + (above - below) / 2;
    if (middle <= below || middle >= above) break;
    (distanceAt(middle) < chord ? below : above) = middle;
  }
  return above;
}

}  // namespace

void PolyLinearSpline::BuildEvenly(const ISpline& sourceSpline, int numPoints) {
  if (numPoints < 2) throw ArgumentError();
  Points.assign(numPoints, Vec3{});
  Directions.assign(numPoints, Vec3{});
  sourceSpline.GetTransform(0, Points[0], Directions[0]);
  sourceSpline.GetTransform(1, Points[numPoints - 1], Directions[numPoints - 1]);
  const int pieces = numPoints - 1;
  const float length = sourceSpline.Length();
  // A chord is shorter than the arc it spans: start from the arc and correct the chord until
  // the last piece comes out as long as the others. Lengthening the chord by e moves every inner
  // point on and shortens the last piece by about pieces * e, so a few rounds settle it (as far
  // as the float parameter allows on a long source); the best round is kept.
  float chord = length / static_cast<float>(pieces);
  const float probe = 1.0f / static_cast<float>(pieces * 8);
  std::vector<float> params(numPoints, 0.0f), best;
  params.back() = 1;
  float bestError = 0;
  for (int round = 0; round < 8; ++round) {
    for (int i = 1; i < pieces; ++i)
      params[i] = ParamAtChord(sourceSpline, sourceSpline.GetPosition(params[i - 1]), params[i - 1],
                               chord, probe);
    const float last = (Points.back() - sourceSpline.GetPosition(params[pieces - 1])).Length();
    const float error = last - chord;
    if (best.empty() || std::fabs(error) < bestError) {
      best = params;
      bestError = std::fabs(error);
    }
    if (pieces == 1 || bestError <= chord * 1e-5f) break;
    chord += error / static_cast<float>(pieces);
  }
  params = std::move(best);
  for (int i = 1; i < pieces; ++i) sourceSpline.GetTransform(params[i], Points[i], Directions[i]);
  RecalcLength();
}

float PolyLinearSpline::GetParamAtLength(const ISpline& sourceSpline, Vec3 originPoint,
                                         float originT, float requiredLength) {
  auto distanceAt = [&](float t) {
    Vec3 position, direction;
    sourceSpline.GetTransform(t, position, direction);
    return (position - originPoint).Length();
  };
  float d = distanceAt(originT);
  if (std::fabs(d - requiredLength) <= kLengthTolerance || d > requiredLength) return originT;
  // the first step in the parameter is taken numerically from the length
  float h = requiredLength / 10;
  if (h <= kLengthTolerance) return originT;
  float t = originT;
  for (;;) {
    t = t + h;
    if (t >= 1) return 1;
    d = distanceAt(t);
    if (d < requiredLength) continue;
    t = t - h;
    h = h / 2;
    if (h <= kLengthTolerance) return t;
  }
}

void PolyLinearSpline::RecalcLength() {
  _length = 0;
  for (size_t i = 1; i < Points.size(); ++i) _length += (Points[i] - Points[i - 1]).Length();
}

void PolyLinearSpline::SplineToLocal(float t, int& pointIndex, float& localT) const {
  const int n = static_cast<int>(Points.size());
  const float last = static_cast<float>(n - 1);
  float s = static_cast<float>(n - 1) * t;
  // NaN goes to the start rather than to an undefined piece
  if (!(s >= 0)) s = 0;
  if (s > last) s = last;
  pointIndex = static_cast<int>(std::floor(s));
  if (pointIndex == n - 1) pointIndex = n - 2;
  localT = s - static_cast<float>(pointIndex);
}

Vec3 PolyLinearSpline::InterpolatePosition(int point1, int point2, float ratio) const {
  if (ratio == 0) return Points[point1];
  if (ratio == 1) return Points[point2];
  return Points[point1] + (Points[point2] - Points[point1]) * ratio;
}

Vec3 PolyLinearSpline::InterpolateDirection(int point1, int point2, float ratio) const {
  if (ratio == 0) return Directions[point1];
  if (ratio == 1) return Directions[point2];
  return (Directions[point1] + (Directions[point2] - Directions[point1]) * ratio).Normalized();
}

Vec3 PolyLinearSpline::GetPosition(float t) const {
  if (Points.size() < 2) return {};
  int i;
  float u;
  SplineToLocal(t, i, u);
  return InterpolatePosition(i, i + 1, u);
}

Vec3 PolyLinearSpline::GetDirection(float t) const {
  if (Points.size() < 2 || Directions.size() < Points.size()) return {};
  int i;
  float u;
  SplineToLocal(t, i, u);
  return InterpolateDirection(i, i + 1, u);
}

void PolyLinearSpline::GetTransform(float t, Vec3& outPosition, Vec3& outDirection) const {
  if (Points.size() < 2) return;
  outPosition = GetPosition(t);
  outDirection = GetDirection(t);
}

void PolyLinearSpline::DrawGizmo(Gizmos& gizmos, const Transform* parent) const {
  auto place = [parent](const Vec3& p) { return parent ? parent->TransformPoint(p) : p; };
  for (size_t i = 1; i < Points.size(); ++i)
    gizmos.DrawLine(place(Points[i - 1]), place(Points[i]), Color{1, 1, 1});
}

}  // namespace cj
