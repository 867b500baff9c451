// SPDX-License-Identifier: MIT
#include "splines/catmull_rom_spline.hpp"

#include <algorithm>

#include "runtime/core/gizmos.hpp"
#include "runtime/core/transform.hpp"

namespace cj {

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> points) : Points(std::move(points)) {
  RecalcLength();
}

void CatmullRomSpline::RecalcLength() {
  const int n = static_cast<int>(Points.size());
  LinearLengths.assign(n, 0.0f);
  m_linearLength = 0;
  _length = 0;
  if (n < 4) return;
  // The chords come first because GetPosition, used below to measure the arc, already depends on
  // them and on their sum.
  for (int k = 1; k <= n - 3; ++k) {
    LinearLengths[k] = (Points[k + 1] - Points[k]).Length();
    m_linearLength += LinearLengths[k];
  }
  // 30 samples over the whole curve, not 30 per segment
  Vec3 previous = GetPosition(0);
  for (int i = 1; i <= _kNumSubdivisions; ++i) {
    Vec3 p = GetPosition(static_cast<float>(i) / _kNumSubdivisions);
    _length += (p - previous).Length();
    previous = p;
  }
}

CatmullRomSpline::Shape CatmullRomSpline::GetShape() const {
  if (Points.size() < 4) return Shape::None;
  // Every through point at one place: the parameter mapping would divide by zero.
  if (m_linearLength == 0) return Shape::Point;
  return Shape::Curve;
}

void CatmullRomSpline::SplineToLocal(float t, int& pointIndex, float& localT) const {
  const int n = static_cast<int>(Points.size());
  if (t <= 0) {
    pointIndex = 1;
    localT = 0;
    return;
  }
  if (t >= 1) {
    pointIndex = n - 3;
    localT = 1;
    return;
  }
  float s = 0;
  // With chords 1 and 3, t = 0.5 passes the first share of 0.25 and lands in segment 2 with localT
  // (0.5 - 0.25) / 0.75 = 1/3. A zero chord is never divided by: it leaves the running sum
  // unchanged, so an earlier segment has already taken that t, or the sum is still 0 and t is
  // above it.
  for (int k = 1; k <= n - 3; ++k) {
    s += LinearLengths[k];
    if (t <= s / m_linearLength) {
      pointIndex = k;
      localT = (t - (s - LinearLengths[k]) / m_linearLength) / (LinearLengths[k] / m_linearLength);
      return;
    }
  }
  // Only a NaN parameter gets here (the last running sum equals the total).
  pointIndex = n - 3;
  localT = 1;
}

void CatmullRomSpline::Evaluate(int k, float u, Vec3* position, Vec3* direction) const {
  const Vec3& p0 = Points[k - 1];
  const Vec3& p1 = Points[k];
  const Vec3& p2 = Points[k + 1];
  const Vec3& p3 = Points[k + 2];
  // The cubic gives p1 at u = 0 and p2 at u = 1. The slopes there are (p2 - p0) / 2 and (p3 - p1)
  // / 2, so neighbouring segments meet with the same direction.
  Vec3 a = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
  Vec3 b = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  Vec3 c = -p0 + p2;
  if (position) *position = 0.5f * (a * (u * u * u) + b * (u * u) + c * u + 2.0f * p1);
  if (direction) *direction = 1.5f * a * (u * u) + b * u + 0.5f * c;
}

Vec3 CatmullRomSpline::GetPosition(float t) const {
  switch (GetShape()) {
    case Shape::None:
      return {};
    case Shape::Point:
      return Points[1];
    case Shape::Curve:
      break;
  }
  int k;
  float u;
  SplineToLocal(t, k, u);
  Vec3 p;
  Evaluate(k, u, &p, nullptr);
  return p;
}

Vec3 CatmullRomSpline::GetDirection(float t) const {
  if (GetShape() != Shape::Curve) return {};
  int k;
  float u;
  SplineToLocal(t, k, u);
  Vec3 d;
  Evaluate(k, u, nullptr, &d);
  return d;
}

void CatmullRomSpline::GetTransform(float t, Vec3& outPosition, Vec3& outDirection) const {
  outPosition = GetPosition(t);
  outDirection = GetDirection(t);
}

CatmullRomSpline CatmullRomSpline::GetReverseCopy() const {
  std::vector<Vec3> reversed(Points.rbegin(), Points.rend());
  return CatmullRomSpline(std::move(reversed));
}

void CatmullRomSpline::DrawGizmo(Gizmos& gizmos, const Transform* parent) const {
  auto place = [parent](const Vec3& p) { return parent ? parent->TransformPoint(p) : p; };
  const Color white{1, 1, 1}, blue{0, 0, 1}, green{0, 1, 0};
  constexpr int kPieces = 30;
  Vec3 last = place(GetPosition(0));
  for (int i = 1; i <= kPieces; ++i) {
    const Vec3 next = place(GetPosition(static_cast<float>(i) / kPieces));
    gizmos.DrawLine(last, next, white);
    last = next;
  }
  for (size_t i = 0; i < Points.size(); ++i)
    gizmos.DrawWireSphere(place(Points[i]), 0.2f, i == 0 || i + 1 == Points.size() ? blue : green);
}

}  // namespace cj
