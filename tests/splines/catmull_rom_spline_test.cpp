// SPDX-License-Identifier: MIT
#include "splines/catmull_rom_spline.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"

namespace cj {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Two segments with chords 1 and 3: Points[1] = 0, Points[2] = 1, Points[3] = 4 along x.
CatmullRomSpline TwoSegments() {
  // The outer points -1 and 5 add no length: the total is 4, so the first segment owns t up to
  // 0.25 and the second the rest.
  return CatmullRomSpline({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}});
}

TEST(CatmullRomSpline, ParameterMappingFollowsChordsAndClampsOutsideZeroToOne) {
  const CatmullRomSpline s = TwoSegments();
  EXPECT_FLOAT_EQ(s.LinearLength(), 4.0f);
  struct Case {
    float t;
    int pointIndex;
    float localT;
  } cases[] = {
      {-0.5f, 1, 0.0f},       {0.0f, 1, 0.0f},
      {0.125f, 1, 0.5f},       // half of the first chord's share
      {0.25f, 1, 1.0f},        // the boundary picks the earlier segment
      {0.5f, 2, 1.0f / 3.0f},  // a third into the second segment
      {1.0f, 2, 1.0f},        {1.5f, 2, 1.0f},
  };
  for (const Case& c : cases) {
    // Both start at -1, which no case expects, so a call that writes nothing fails.
    int k = -1;
    float u = -1;
    // For t = 0.5 the distance is 2 of 4; less the first chord of 1, that leaves 1 of 3, so u is
    // 1/3.
    s.SplineToLocal(c.t, k, u);
    EXPECT_EQ(k, c.pointIndex) << "t = " << c.t;
    EXPECT_FLOAT_EQ(u, c.localT) << "t = " << c.t;
  }
  EXPECT_EQ(s.GetPosition(-3.0f), s.GetPosition(0.0f));
  EXPECT_EQ(s.GetPosition(7.0f), s.GetPosition(1.0f));
  EXPECT_EQ(s.GetPosition(0.0f), (Vec3{0, 0, 0}));
  ExpectNear(s.GetPosition(1.0f), {4, 0, 0});
}

TEST(CatmullRomSpline, FourPointsMakeOneSegmentWhoseParameterIsT) {
  const Vec3 p0{0, 0, 0}, p1{1, 1, 0}, p2{3, 1, 0}, p3{4, 0, 0};
  const CatmullRomSpline s({p0, p1, p2, p3});
  EXPECT_EQ(s.GetPosition(0), p1);
  ExpectNear(s.GetPosition(1), p2);
  for (float t : {0.2f, 0.5f, 0.9f}) {
    int k;
    float u;
    s.SplineToLocal(t, k, u);
    EXPECT_EQ(k, 1);
    EXPECT_FLOAT_EQ(u, t);
  }
  // the tangent at a through point is half the vector between its neighbours
  ExpectNear(s.GetDirection(0), (p2 - p0) * 0.5f);
  ExpectNear(s.GetDirection(1), (p3 - p1) * 0.5f);
  Vec3 position, direction;
  s.GetTransform(0.3f, position, direction);
  EXPECT_EQ(position, s.GetPosition(0.3f));
  EXPECT_EQ(direction, s.GetDirection(0.3f));
}

TEST(CatmullRomSpline, ZeroChordSegmentGetsNoShareOfT) {
  // segment 1 runs from (0,0,0) to itself
  const CatmullRomSpline s({{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  int k;
  float u;
  // The chords are 0 and 2, so t = 0.0001 lies 0.0002 along, already past segment 1; divided by 2
  // it gives u = 0.0001.
  s.SplineToLocal(1e-4f, k, u);
  EXPECT_EQ(k, 2);
  EXPECT_NEAR(u, 1e-4f, 1e-6f);
}

TEST(CatmullRomSpline, EvenlySpacedCollinearPointsGiveAStraightLine) {
  const CatmullRomSpline s({{-2, 1, 0}, {0, 1, 0}, {2, 1, 0}, {4, 1, 0}, {6, 1, 0}, {8, 1, 0}});
  EXPECT_NEAR(s.Length(), 6.0f, 1e-4f);
  for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.8f, 1.0f}) {
    ExpectNear(s.GetPosition(t), {6 * t, 1, 0}, 1e-4f);
    // The direction is the derivative by the local parameter, not by t: a segment covers 2 units,
    // while x grows by 6 over the whole of t.
    ExpectNear(s.GetDirection(t), {2, 0, 0}, 1e-4f);
  }
}

TEST(CatmullRomSpline, ReverseCopyRunsTheOtherWay) {
  const CatmullRomSpline s({{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {6, 2, 0}, {7, -1, 2}, {9, 0, 0}});
  const CatmullRomSpline r = s.GetReverseCopy();
  EXPECT_EQ(s.Points.front(), (Vec3{0, 0, 0}));  // the receiver is unchanged
  EXPECT_EQ(r.Points.front(), (Vec3{9, 0, 0}));
  EXPECT_NEAR(r.Length(), s.Length(), 1e-4f);
  // Reversal mirrors the chord shares too, so t on the copy is 1 - t on the source and the tangent
  // changes sign.
  for (float t : {0.0f, 0.15f, 0.5f, 0.77f, 1.0f}) {
    ExpectNear(r.GetPosition(t), s.GetPosition(1 - t), 1e-4f);
    ExpectNear(r.GetDirection(t), -s.GetDirection(1 - t), 1e-3f);
  }
}

TEST(CatmullRomSpline, DegenerateShapesGiveFixedAnswers) {
  // fewer than four points: nothing to sample
  const CatmullRomSpline few({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  EXPECT_EQ(few.GetPosition(0.5f), Vec3{});
  EXPECT_EQ(few.GetDirection(0.5f), Vec3{});
  EXPECT_EQ(few.Length(), 0.0f);
  EXPECT_EQ(few.LinearLength(), 0.0f);
  CatmullRomSpline none;
  none.RecalcLength();
  EXPECT_EQ(none.GetPosition(0.5f), Vec3{});

  // every through point at one place (total chord 0): the first through point, no direction
  const CatmullRomSpline point({{-5, 0, 0}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {9, 9, 0}});
  // Half the vector between the neighbours of Points[1] would be (3, 1, 1.5), so the zero
  // direction is a rule of its own for a zero total.
  for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) {
    EXPECT_EQ(point.GetPosition(t), (Vec3{1, 2, 3}));
    EXPECT_EQ(point.GetDirection(t), Vec3{});
  }
  EXPECT_EQ(point.Length(), 0.0f);
}

TEST(CatmullRomSpline, DebugDrawingIsThirtyPiecesAndASpherePerPointPlacedByTheParent) {
  const CatmullRomSpline s = TwoSegments();
  Harness h;
  Transform& parent = h.Rt().CreateObject("Parent")->GetTransform();
  parent.SetPosition({0, 10, 0});
  Gizmos g;
  s.DrawGizmo(g, &parent);
  ASSERT_EQ(g.Lines().size(), 30u);
  // The curve starts at the first through point, Points[1], while the spheres below include both
  // outer points.
  ExpectNear(g.Lines().front().A, {0, 10, 0});
  ExpectNear(g.Lines().back().B, {4, 10, 0});
  ASSERT_EQ(g.Spheres().size(), 5u);
  const Color blue{0, 0, 1}, green{0, 1, 0};
  const Color expected[] = {blue, green, green, green, blue};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g.Spheres()[i].Colour, expected[i]) << i;
    EXPECT_EQ(g.Spheres()[i].Radius, 0.2f);
    ExpectNear(g.Spheres()[i].Centre, s.Points[i] + Vec3{0, 10, 0});
  }
}

}  // namespace
}  // namespace cj
