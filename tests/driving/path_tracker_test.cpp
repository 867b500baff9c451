// SPDX-License-Identifier: MIT
// The path tracker: planning and trimming at the first Reverse, and handing the slider from
// curve to curve along the path.
#include "driving/path_tracker.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "rails/rail_curve.hpp"
#include "test_rails.hpp"

namespace cj::Rails {
namespace {

using test::AddCurve;

class PathTrackerTest : public ::testing::Test {
 protected:
  PathTrackerTest() {
    // D ends where A starts; A, B, C run along the x axis; E runs backwards into B's finish.
    d = AddCurve(h.Rt(), "D", {{-10, 0}, {0, 0}});
    a = AddCurve(h.Rt(), "A", {{0, 0}, {10, 0}});
    b = AddCurve(h.Rt(), "B", {{10, 0}, {20, 0}});
    c = AddCurve(h.Rt(), "C", {{20, 0}, {30, 0}});
    e = AddCurve(h.Rt(), "E", {{40, 10}, {20, 0}});
    tracker = h.Rt().CreateObject("Loco")->AddComponent<PathTracker>();
    h.Step();
  }
  void SetPath(std::initializer_list<RailCurve*> curves) {
    tracker->Path.emplace();
    for (RailCurve* curve : curves)
      tracker->Path->push_back(
          curve ? PathSegment{SegmentType::Advance, curve, Direction::Forward}
                : PathSegment{SegmentType::Reverse, nullptr, Direction::Forward});
  }
  std::string Describe() const {
    std::string s;
    for (const PathSegment& seg : *tracker->Path)
      s += (s.empty() ? "" : " ") + (seg.Curve ? seg.Curve->GetObject().Name() : std::string("R"));
    return s;
  }
  static RailTransformPtr At(RailCurve* curve, float progress, Direction dir) {
    return std::make_shared<RailTransform>(curve, progress, dir);
  }
  Harness h;
  RailCurve *a, *b, *c, *d, *e;
  PathTracker* tracker;
};

TEST_F(PathTrackerTest, GeneratePathKeepsOldPathWithoutPositionsAndTrimsAtFirstReverse) {
  SetPath({a, b});
  PathConstraints keep;
  EXPECT_FALSE(tracker->GeneratePath(nullptr, At(c, 0.5f, Direction::Forward), keep));
  EXPECT_FALSE(tracker->GeneratePath(At(a, 0.5f, Direction::Forward), nullptr, keep));
  EXPECT_EQ(Describe(), "A B");

  struct Case {
    float from;
    Direction dir;
    RailCurve* goal;
    bool endOnReverse;
    const char* path;
  } cases[] = {
      {0.5f, Direction::Forward, c, true, "A B C"},  // no Reverse: unchanged
      {0.5f, Direction::Backward, c, false, "R A B C"},
      {0.5f, Direction::Backward, c, true, "R"},  // ends at its first change of direction
      {0.5f, Direction::Forward, a, true, "R"},   // a lone Reverse stays
  };
  for (const Case& k : cases) {
    PathConstraints pc;
    pc.endOnReverse = k.endOnReverse;
    EXPECT_TRUE(
        tracker->GeneratePath(At(a, k.from, k.dir), At(k.goal, 0.2f, Direction::Forward), pc));
    EXPECT_EQ(Describe(), k.path);
    ASSERT_NE(tracker->GetFirstSegment(), nullptr);
  }
  // no route: an empty path, and false
  RailCurve* island = AddCurve(h.Rt(), "Island", {{100, 100}, {110, 100}});
  h.Step();
  EXPECT_FALSE(tracker->GeneratePath(At(a, 0.5f, Direction::Forward),
                                     At(island, 0.5f, Direction::Forward), keep));
  ASSERT_TRUE(tracker->Path.has_value());
  EXPECT_TRUE(tracker->Path->empty());
  EXPECT_EQ(tracker->GetFirstSegment(), nullptr);
}

TEST_F(PathTrackerTest, HandsOverToTheNextCurveOfThePath) {
  struct Case {
    std::initializer_list<RailCurve*> path;
    RailCurve* on;
    float progress;
    Direction facing, leaving;
    RailCurve* next;  // null: none returned
    float nextProgress;
    Direction nextFacing;
    const char* rest;
  } cases[] = {
      // forwards from A into B's start: the overshoot carries over
      {{a, b, c},
       a,
       1.03f,
       Direction::Forward,
       Direction::Forward,
       b,
       0.03f,
       Direction::Forward,
       "B C"},
      // backwards out of A into D, entered at its finish
      {{a, d},
       a,
       -0.03f,
       Direction::Backward,
       Direction::Backward,
       d,
       0.97f,
       Direction::Backward,
       "D"},
      // driving in reverse (facing Forward, moving Backward) keeps facing Forward on D
      {{a, d},
       a,
       -0.03f,
       Direction::Forward,
       Direction::Backward,
       d,
       0.97f,
       Direction::Forward,
       "D"},
      // into E against its sense: the facing turns with the curve
      {{b, e},
       b,
       1.05f,
       Direction::Forward,
       Direction::Forward,
       e,
       0.95f,
       Direction::Backward,
       "E"},
      // a Reverse after the current curve is skipped
      {{a, nullptr, b},
       a,
       1.01f,
       Direction::Forward,
       Direction::Forward,
       b,
       0.01f,
       Direction::Forward,
       "B"},
      // leaving the last curve, or a curve not in the path, empties the path
      {{a, b},
       b,
       1.01f,
       Direction::Forward,
       Direction::Forward,
       nullptr,
       0,
       Direction::Forward,
       ""},
      {{b, c},
       a,
       1.01f,
       Direction::Forward,
       Direction::Forward,
       nullptr,
       0,
       Direction::Forward,
       ""},
  };
  for (const Case& k : cases) {
    SetPath(k.path);
    RailTransformPtr got = tracker->AdvanceCurve(At(k.on, k.progress, k.facing), k.leaving);
    std::string label =
        k.on->GetObject().Name() + " -> " + (k.next ? k.next->GetObject().Name() : "none");
    if (!k.next) {
      EXPECT_EQ(got, nullptr) << label;
    } else {
      ASSERT_NE(got, nullptr) << label;
      EXPECT_EQ(got->Curve.Get(), k.next) << label;
      EXPECT_NEAR(got->Progress, k.nextProgress, 1e-5f) << label;
      EXPECT_EQ(got->Orientation, k.nextFacing) << label;
    }
    EXPECT_EQ(Describe(), k.rest) << label;
  }
  tracker->Path.reset();
  EXPECT_EQ(tracker->AdvanceCurve(At(a, 1.01f, Direction::Forward), Direction::Forward), nullptr);
}

TEST_F(PathTrackerTest, NextCurveNotJoinedAheadIsADesync) {
  SetPath({a, d});  // D is joined behind A, not ahead
  try {
    tracker->AdvanceCurve(At(a, 1.02f, Direction::Forward), Direction::Forward);
    FAIL() << "no desync";
  } catch (const InvalidOperationError& err) {
    EXPECT_STREQ(err.what(),
                 "Path desync: next curve in the path doesn't correspond to any neighbour of the "
                 "current curve.");
  }
  // the segments up to the curve left are gone: the next call finds nothing and gives up
  EXPECT_EQ(Describe(), "D");
  EXPECT_EQ(tracker->AdvanceCurve(At(a, 1.02f, Direction::Forward), Direction::Forward), nullptr);
  EXPECT_EQ(Describe(), "");
}

}  // namespace
}  // namespace cj::Rails
