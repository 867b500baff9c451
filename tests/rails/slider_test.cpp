// SPDX-License-Identifier: MIT
#include "rails/slider.hpp"

#include <gtest/gtest.h>

#include "rail_scene.hpp"

namespace cj::Rails {
namespace {

using testing::CurveSpec;
using testing::RailHarness;
using testing::Scene;

constexpr Direction F = Direction::Forward;
constexpr Direction B = Direction::Backward;

TEST(Slider, MovesByShareOfLengthTheWayItFaces) {
  RailHarness h;
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}}}));
  // On a curve 10 long, 2.5 units are a share of 0.25, added to or taken from the starting 0.5.
  // Facing backward flips the sign, so B with -2.5 climbs to 0.75 just as F with 2.5 does.
  struct Case {
    Direction facing;
    float distance, progress;
  } cases[] = {{F, 2.5f, 0.75f}, {B, 2.5f, 0.25f}, {F, -2.5f, 0.25f}, {B, -2.5f, 0.75f}};
  for (const Case& c : cases) {
    Slider s;
    s.Attach(std::make_shared<RailTransform>(h.Curve("A"), 0.5f, c.facing));
    s.Advance(c.distance);
    EXPECT_FLOAT_EQ(s.Transform()->Progress, c.progress);
    EXPECT_EQ(s.Transform()->Orientation, c.facing);
  }
}

// Curve A runs from x = 0 to 10; B (also 10 long) is joined to one of A's ends at one of its own.
TEST(Slider, CrossesJointsKeepingTheSenseOfMotion) {
  // Each move overshoots A by 0.05: 0.95 + 1/10 = 1.05, or 0.05 - 1/10 = -0.05. Entering B by its
  // start gives 0.05, by its finish 0.95. The facing flips where two like ends meet, since B then
  // runs the opposite way to A.
  struct Case {
    const char* what;
    CurveSpec b;
    float start;
    Direction facing;
    float distance;
    float progress;  // on B after the crossing
    Direction after;
  } cases[] = {
      {"forward out of A's finish into B's start",
       {"B", {10, 0, 0}, {20, 0, 0}},
       0.95f,
       F,
       1,
       0.05f,
       F},
      {"forward out of A's finish into B's finish",
       {"B", {20, 0, 0}, {10, 0, 0}},
       0.95f,
       F,
       1,
       0.95f,
       B},
      {"backward out of A's start into B's finish",
       {"B", {-10, 0, 0}, {0, 0, 0}},
       0.05f,
       F,
       -1,
       0.95f,
       F},
      {"backward out of A's start into B's start",
       {"B", {0, 0, 0}, {-10, 0, 0}},
       0.05f,
       F,
       -1,
       0.05f,
       B},
      {"facing backward out of A's start into B's start",
       {"B", {0, 0, 0}, {-10, 0, 0}},
       0.05f,
       B,
       1,
       0.05f,
       F},
  };
  for (const Case& c : cases) {
    // B lies differently in each case, so each needs a scene of its own.
    RailHarness h;
    h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}}, c.b}));
    Slider s;
    s.Attach(std::make_shared<RailTransform>(h.Curve("A"), c.start, c.facing));
    s.Advance(c.distance);
    // Stops the test on the wrong curve, where the progress checks below would mean nothing.
    ASSERT_EQ(s.Transform()->Curve.Get(), h.Curve("B")) << c.what;
    EXPECT_NEAR(s.Transform()->Progress, c.progress, 1e-6f) << c.what;
    EXPECT_EQ(s.Transform()->Orientation, c.after) << c.what;
    // moving on with the same sign leads away from the joint
    const float before = s.Transform()->Progress;
    s.Advance(c.distance);
    EXPECT_NEAR(std::fabs(s.Transform()->Progress - before), 0.1f, 1e-6f) << c.what;
    // The end nearer to the expected progress is the joint just crossed. Having landed 0.05 from
    // it, the slider must now be about 0.15 away; turning back would fail this.
    EXPECT_GT(std::fabs(s.Transform()->Progress - (c.progress < 0.5f ? 0.0f : 1.0f)), 0.1f)
        << c.what;
  }
}

TEST(Slider, DeadEndsStopAtTheEndAndReportTheFullDistance) {
  RailHarness h;
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}}}));
  struct Case {
    // From 0.9, 5 units would reach 1.4 and are held at 1; from 0.1, -5 would reach -0.4 and are
    // held at 0.
    float start, distance, end;
  } cases[] = {{0.9f, 5, 1}, {0.1f, -5, 0}};
  for (const Case& c : cases) {
    Slider s;
    std::vector<float> reported;
    s.SetOnMovement([&](float d) { reported.push_back(d); });
    s.SetSpeed(3);
    auto position = std::make_shared<RailTransform>(h.Curve("A"), c.start, F);
    s.Attach(position);
    s.Advance(c.distance);
    EXPECT_EQ(s.Transform(), position);  // no crossing: the same position object
    EXPECT_EQ(position->Progress, c.end);
    // The callback gets the distance asked for, 5, although only 1 unit of rail was left.
    EXPECT_EQ(reported, std::vector<float>{c.distance});
    EXPECT_EQ(s.Speed(), 3);
  }
}

TEST(Slider, CurveSelectComesFirstAndFallsBackToTheDefaultRoute) {
  RailHarness h;
  // a junction at x = 10: A's finish meets B's start (first slot) and C's start
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}},
                        {"B", {10, 0, 0}, {20, 0, 0}},
                        {"C", {10, 0, 0}, {20, 5, 0}}}));
  RailCurve* a = h.Curve("A");
  for (bool choose : {false, true}) {
    Slider s;
    int calls = 0;
    // The selector runs while the position is still on A but past its end, at 1.05. Returning null
    // leaves the choice to the default route, here B.
    s.SetCurveSelect([&](const RailTransformPtr& current, Direction passed) -> RailTransformPtr {
      ++calls;
      EXPECT_EQ(passed, F);
      EXPECT_GT(current->Progress, 1);
      if (!choose) return nullptr;
      // The excess over 1, about 0.05, is what gets carried onto C.
      return a->FinishPoint.GetConnectedPosition(h.Curve("C"), current->Progress - 1);
    });
    s.Attach(std::make_shared<RailTransform>(a, 0.95f, F));
    s.Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.Transform()->Curve.Get(), h.Curve(choose ? "C" : "B"));
  }
}

TEST(Slider, AMoveLongerThanTheNextCurveFinishesOnTheNextCall) {
  RailHarness h;
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}},
                        {"B", {10, 0, 0}, {11, 0, 0}, 2},
                        {"C", {11, 0, 0}, {21, 0, 0}}}));
  Slider s;
  s.Attach(std::make_shared<RailTransform>(h.Curve("A"), 0.95f, F));
  s.Advance(12);  // 1.15 of A's length past its finish, carried as a share of B
  EXPECT_EQ(s.Transform()->Curve.Get(), h.Curve("B"));
  EXPECT_NEAR(s.Transform()->Progress, 1.15f, 1e-5f);
  // A zero move still settles the leftover overshoot: 1.15 on B becomes 0.15 on C. The previous
  // call crossed only one joint.
  s.Advance(0);
  EXPECT_EQ(s.Transform()->Curve.Get(), h.Curve("C"));
  EXPECT_NEAR(s.Transform()->Progress, 0.15f, 1e-5f);
}

TEST(Slider, WithoutAPositionNothingHappens) {
  Slider s;
  bool called = false;
  // Both callbacks set the same flag, so either one firing without a usable position fails the
  // test.
  s.SetCurveSelect([&](const RailTransformPtr&, Direction) -> RailTransformPtr {
    called = true;
    return nullptr;
  });
  s.SetOnMovement([&](float) { called = true; });
  s.Advance(5);
  EXPECT_FALSE(called);
  s.Attach(std::make_shared<RailTransform>());  // a position on no curve
  s.Advance(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(s.AdvanceDefaultPath(F), nullptr);
}

TEST(RailTransform, WorldPlacementAndReversal) {
  RailHarness h;
  // a curve along local x, turned 30 degrees and placed at (5, 5)
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}, 11, {5, 5, 0}, 1, 30}}));
  RailTransform forward(h.Curve("A"), 0.5f, F);
  // The midpoint is 5 along local x; turned by 30 degrees and shifted by (5, 5) it lands near
  // (9.33, 7.5).
  const Vec3 p = forward.WorldPosition();
  EXPECT_NEAR(p.x, 5 + 5 * std::cos(30 * kDeg2Rad), 1e-5f);
  EXPECT_NEAR(p.y, 5 + 5 * std::sin(30 * kDeg2Rad), 1e-5f);
  // the look rotation turns local +z onto the way of travel
  const Vec3 ahead = forward.WorldOrientation() * Vec3::Forward();
  EXPECT_NEAR(ahead.x, std::cos(30 * kDeg2Rad), 1e-5f);
  EXPECT_NEAR(ahead.y, std::sin(30 * kDeg2Rad), 1e-5f);
  // Up tilts with the curve, leaving a y of cos 30, about 0.87; an upside-down rotation would make
  // it negative.
  EXPECT_GT((forward.WorldOrientation() * Vec3::Up()).y, 0.8f);
  // Reversal yields a separate position and leaves the one passed in as it was.
  auto backward = RailTransform::ReverseDirection(forward);
  EXPECT_EQ(forward.Orientation, F);
  EXPECT_EQ(backward->Orientation, B);
  EXPECT_EQ(backward->Progress, forward.Progress);
  EXPECT_NEAR(Vec3::Dot(backward->WorldOrientation() * Vec3::Forward(), ahead), -1, 1e-5f);
  EXPECT_EQ(RailTransform::ReverseDirection(B), F);
}

}  // namespace
}  // namespace cj::Rails
