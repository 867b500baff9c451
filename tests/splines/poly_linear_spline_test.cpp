// SPDX-License-Identifier: MIT
#include "splines/poly_linear_spline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/errors.hpp"
#include "runtime/core/gizmos.hpp"
#include "splines/catmull_rom_spline.hpp"

namespace cj {
namespace {

// Filling the fields directly bypasses Build, so the length is recomputed here before a test reads
// Length().
PolyLinearSpline Stored(std::vector<Vec3> points, std::vector<Vec3> directions) {
  PolyLinearSpline s;
  s.Points = std::move(points);
  s.Directions = std::move(directions);
  s.RecalcLength();
  return s;
}

// A straight source along x from 0 to `length`.
CatmullRomSpline Straight(float length) {
  // Even spacing, outer points included, makes x exactly proportional to t: x = length * t up to
  // rounding, with a constant direction of (length, 0, 0).
  return CatmullRomSpline({{-length, 0, 0}, {0, 0, 0}, {length, 0, 0}, {2 * length, 0, 0}});
}

TEST(PolyLinearSpline, ParameterIsSpreadEvenlyOverThePieces) {
  const PolyLinearSpline s = Stored({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}, {10, 0, 0}},
                                    {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  struct Case {
    float t;
    int pointIndex;
    float localT;
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {0.25f, 1, 0}, {0.6f, 2, 0.4f}, {1, 3, 1}, {2, 3, 1}};
  // Four pieces take a quarter of t each, though their lengths are 1, 4, 1 and 4: t = 0.6 becomes
  // 2.4, which is piece 2 at 0.4. An inner boundary belongs to the later piece, so 0.25 gives
  // piece 1 at 0, but t = 1 stays at the end of piece 3 because no piece follows.
  for (const Case& c : cases) {
    int i;
    float u;
    s.SplineToLocal(c.t, i, u);
    EXPECT_EQ(i, c.pointIndex) << "t = " << c.t;
    EXPECT_NEAR(u, c.localT, 1e-6f) << "t = " << c.t;
  }
  EXPECT_EQ(s.GetPosition(0), s.Points[0]);
  EXPECT_EQ(s.GetPosition(-0.5f), s.Points[0]);
  EXPECT_EQ(s.GetPosition(1), s.Points[4]);
  EXPECT_EQ(s.GetPosition(1.5f), s.Points[4]);
  EXPECT_FLOAT_EQ(s.Length(), 10);
}

TEST(PolyLinearSpline, DirectionsAreStoredAtPointsAndBlendedBetween) {
  const PolyLinearSpline s =
      Stored({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{3, 0, 0}, {0, 5, 0}, {0, -5, 0}});
  EXPECT_EQ(s.GetPosition(0.5f), s.Points[1]);
  EXPECT_EQ(s.GetDirection(0.5f), (Vec3{0, 5, 0}));  // exactly, not normalised
  // t = 0.25 is halfway along the first of two pieces: (3, 0, 0) and (0, 5, 0) average to (1.5,
  // 2.5, 0), and only such a blend is normalised.
  const Vec3 blend = s.GetDirection(0.25f);
  const Vec3 expected = Vec3(1.5f, 2.5f, 0).Normalized();
  EXPECT_NEAR(blend.x, expected.x, 1e-6f);
  EXPECT_NEAR(blend.y, expected.y, 1e-6f);
  // opposite directions blend to nothing halfway
  EXPECT_EQ(s.GetDirection(0.75f), Vec3{});
  Vec3 position, direction;
  s.GetTransform(0.3f, position, direction);
  EXPECT_EQ(position, s.GetPosition(0.3f));
  EXPECT_EQ(direction, s.GetDirection(0.3f));
}

TEST(PolyLinearSpline, TooFewPointsSampleNothing) {
  const PolyLinearSpline one = Stored({{1, 2, 3}}, {{1, 0, 0}});
  EXPECT_EQ(one.GetPosition(0.5f), Vec3{});
  EXPECT_EQ(one.GetDirection(0.5f), Vec3{});
  // The odd starting values show that GetTransform leaves its outputs untouched here, whereas the
  // single getters return zero.
  Vec3 position{7, 7, 7}, direction{8, 8, 8};
  one.GetTransform(0.5f, position, direction);
  EXPECT_EQ(position, (Vec3{7, 7, 7}));
  EXPECT_EQ(direction, (Vec3{8, 8, 8}));
  // directions missing from content: positions still work, directions are zero
  const PolyLinearSpline noDirections = Stored({{0, 0, 0}, {1, 0, 0}}, {});
  EXPECT_EQ(noDirections.GetDirection(0.5f), Vec3{});
}

TEST(PolyLinearSpline, BuildResamplesAStraightLineEvenly) {
  const CatmullRomSpline source = Straight(10);
  const PolyLinearSpline s(source, 11);
  ASSERT_EQ(s.Points.size(), 11u);
  EXPECT_EQ(s.Points.front(), (Vec3{0, 0, 0}));
  EXPECT_NEAR(s.Points.back().x, 10, 1e-5f);
  float longest = 0;
  // Each of the nine searched points may fall 0.0002 short of its predecessor's full step, and the
  // last piece collects the sum, up to about 0.0018. That is why it gets the wider tolerance.
  for (size_t i = 1; i < s.Points.size(); ++i) {
    const float piece = (s.Points[i] - s.Points[i - 1]).Length();
    // the search stops within 0.00002 of the parameter, 0.0002 units on this source
    EXPECT_NEAR(piece, 1.0f, i + 1 < s.Points.size() ? 3e-4f : 3e-3f);
    if (i + 1 < s.Points.size()) {
      EXPECT_LE(piece, 1.0f);  // each inner point falls slightly short
      longest = std::max(longest, piece);
    }
  }
  EXPECT_GE((s.Points[10] - s.Points[9]).Length(), longest);  // the last piece takes the rest
  EXPECT_NEAR(s.Length(), source.Length(), 1e-4f);
  EXPECT_NEAR(s.Directions[5].x, 10, 1e-3f);  // the source's unnormalised direction
}

TEST(PolyLinearSpline, BuildEdgeCases) {
  const CatmullRomSpline source = Straight(10);
  const PolyLinearSpline ends(source, 2);
  ASSERT_EQ(ends.Points.size(), 2u);
  EXPECT_EQ(ends.Points[0], (Vec3{0, 0, 0}));
  EXPECT_NEAR(ends.Points[1].x, 10, 1e-5f);

  // One point makes no piece, so Build refuses it; the points and length it held before must
  // survive the throw.
  PolyLinearSpline kept = ends;
  EXPECT_THROW(kept.Build(source, 1), ArgumentError);
  EXPECT_EQ(kept.Points, ends.Points);
  EXPECT_FLOAT_EQ(kept.Length(), ends.Length());

  // steps of 10 units or more: the first probe passes the end, every inner point lands there
  const CatmullRomSpline longSource = Straight(40);
  // Three pieces over 40 units need steps of about 13.3. BuildEvenly is given this same source and
  // count below and must return equal pieces.
  const PolyLinearSpline coarse(longSource, 4);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(coarse.Points[i], longSource.GetPosition(1));
}

// The baker's resampling: pieces of one length on sources far longer than ten units, bent or
// straight, and no point repeated at the end.
TEST(PolyLinearSpline, BuildEvenlyGivesPiecesOfOneLengthOnAnySource) {
  struct Case {
    const char* name;
    CatmullRomSpline source;
    int numPoints;
  } cases[] = {
      {"short", Straight(5), 6},
      {"long", Straight(100), 101},
      {"coarse", Straight(40), 4},
      {"loop",
       CatmullRomSpline({{10, 0, 0},
                         {20, 0, 0},
                         {30, 0, -8},
                         {20, 0, -16},
                         {-20, 0, -16},
                         {-30, 0, -8},
                         {-20, 0, 0},
                         {-10, 0, 0}}),
       96},
      {"very long bend",
       CatmullRomSpline({{0, -500, 0}, {0, 0, 0}, {1000, 300, 0}, {2000, 0, 0}, {2000, -500, 0}}),
       2500},
  };
  for (const Case& c : cases) {
    PolyLinearSpline s;
    s.BuildEvenly(c.source, c.numPoints);
    ASSERT_EQ(s.Points.size(), static_cast<size_t>(c.numPoints)) << c.name;
    EXPECT_EQ(s.Points.front(), c.source.GetPosition(0)) << c.name;
    EXPECT_EQ(s.Points.back(), c.source.GetPosition(1)) << c.name;
    // The number of pieces is one less than the number of points; the deviation is taken relative
    // to this mean, so one limit of 0.1% fits sources of any size.
    const float mean = s.Length() / static_cast<float>(c.numPoints - 1);
    float worst = 0;
    for (size_t i = 1; i < s.Points.size(); ++i)
      worst = std::max(worst, std::fabs((s.Points[i] - s.Points[i - 1]).Length() - mean) / mean);
    EXPECT_LT(worst, 1e-3f) << c.name;
    // the source measures its own length on a few hundred chords
    EXPECT_NEAR(s.Length(), c.source.Length(), c.source.Length() * 0.01f) << c.name;
  }
  PolyLinearSpline none;
  EXPECT_THROW(none.BuildEvenly(Straight(10), 1), ArgumentError);
}

TEST(PolyLinearSpline, GetParamAtLengthReturnsEarly) {
  const CatmullRomSpline source = Straight(10);
  struct Case {
    const char* what;
    Vec3 origin;
    float originT, required;
  } cases[] = {
      {"already farther than required", {-5, 0, 0}, 0.2f, 3},
      {"already at the required length", {-3, 0, 0}, 0.0f, 3},
      {"within the tolerance of it", {-3.000005f, 0, 0}, 0.0f, 3},
      {"a required length of 0.0001", {0, 0, 0}, 0.0f, 0.0001f},
      {"a required length of 0", {0, 0, 0}, 0.3f, 0},
  };
  // Exact equality shows that the starting parameter comes back unchanged. In the first case t =
  // 0.2 is x = 2, already 7 from the origin at -5 when 3 is asked.
  for (const Case& c : cases)
    EXPECT_EQ(PolyLinearSpline::GetParamAtLength(source, c.origin, c.originT, c.required),
              c.originT)
        << c.what;
  // the search approaches the crossing from below
  const float t = PolyLinearSpline::GetParamAtLength(source, {0, 0, 0}, 0, 2.5f);
  // On this source x is 10 * t, so a distance of 2.5 is crossed at t = 0.25.
  EXPECT_LE(source.GetPosition(t).x, 2.5f);
  EXPECT_NEAR(t, 0.25f, 3e-5f);
  // No point of the source is 100 away, so the search ends at the curve's end.
  EXPECT_EQ(PolyLinearSpline::GetParamAtLength(source, {0, 0, 0}, 0.5f, 100), 1.0f);
}

TEST(PolyLinearSpline, DebugDrawingIsALineBetweenSuccessivePoints) {
  PolyLinearSpline s;
  s.Points = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
  Gizmos g;
  s.DrawGizmo(g, nullptr);
  ASSERT_EQ(g.Lines().size(), 2u);
  EXPECT_EQ(g.Lines()[1].A, (Vec3{1, 0, 0}));
  EXPECT_EQ(g.Lines()[1].B, (Vec3{1, 2, 0}));
  EXPECT_TRUE(g.Spheres().empty());
  // A single point has no successor to draw to; without the Clear below, the two earlier lines
  // would still be counted.
  s.Points.resize(1);
  g.Clear();
  s.DrawGizmo(g, nullptr);
  EXPECT_TRUE(g.Lines().empty());
}

}  // namespace
}  // namespace cj
