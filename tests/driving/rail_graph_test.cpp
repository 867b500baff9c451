// SPDX-License-Identifier: MIT
// Route search: the same-curve rules, routes ahead, the reversal design, tie order, and the
// indexed lists against the plain ones on random networks.
#include "driving/rail_graph.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "driving/plain_node_list.hpp"
#include "driving/plain_sorted_node_list.hpp"
#include "platform/headless/harness.hpp"
#include "rails/endpoint.hpp"
#include "test_rails.hpp"

namespace cj::Rails {
namespace {

using test::AddCurve;

// "A B C" for Advance segments, "R" for Reverse.
std::string Describe(const PathList& path) {
  std::string s;
  for (const PathSegment& seg : path) {
    if (!s.empty()) s += ' ';
    s += seg.Type == SegmentType::Reverse ? std::string("R") : seg.Curve->GetObject().Name();
  }
  return s;
}

// Whether the tracker can follow `path` from `start`: at most one Reverse, at the front, and
// every next curve joined at the end of the current curve toward which the train then moves.
::testing::AssertionResult Followable(const PathList& path, RailTransform start) {
  RailCurve* curve = start.Curve.Get();
  Direction dir = start.Orientation;
  size_t i = 0;
  if (!path.empty() && path[0].Type == SegmentType::Reverse) {
    dir = RailTransform::ReverseDirection(dir);
    i = 1;
  }
  if (i < path.size() && path[i].Curve.Get() != curve)
    return ::testing::AssertionFailure() << "does not start here";
  for (++i; i < path.size(); ++i) {
    if (path[i].Type != SegmentType::Advance)
      return ::testing::AssertionFailure() << "Reverse at " << i;
    auto next = curve->GetFinishPoint(dir).GetConnectedPosition(path[i].Curve.Get(), 0);
    if (!next) return ::testing::AssertionFailure() << "segment " << i << " is not joined ahead";
    curve = next->Curve.Get();
    dir = next->Orientation;
  }
  return ::testing::AssertionSuccess();
}

class RailGraphTest : public ::testing::Test {
 protected:
  RailCurve* Curve(const std::string& name, std::vector<Vec3> points) {
    return AddCurve(h.Rt(), name, points);
  }
  bool Find(RailCurve* from, float p, Direction d, RailCurve* to, float q, bool canReverse = true) {
    h.Step();  // joins what was added since
    PathConstraints c;
    c.canReverse = canReverse;
    return graph.FindPath(RailTransform(from, p, d), RailTransform(to, q, Direction::Forward), c,
                          path);
  }
  Harness h;
  RailGraph graph;
  PathList path;
};

TEST_F(RailGraphTest, SameCurveAdvancesWhenAheadAndReversesOtherwise) {
  RailCurve* a = Curve("A", {{0, 0}, {10, 0}});
  struct Case {
    float from;
    Direction dir;
    float to;
    bool canReverse;
    bool found;
    const char* path;
  } cases[] = {
      {0.2f, Direction::Forward, 0.8f, true, true, "A"},
      {0.2f, Direction::Backward, 0.8f, true, true, "R"},
      {0.8f, Direction::Backward, 0.2f, true, true, "A"},
      {0.5f, Direction::Forward, 0.5f, true, true, "R"},
      {0.5f, Direction::Backward, 0.5f, true, true, "R"},
      {0.2f, Direction::Backward, 0.8f, false, false, ""},
      {0.2f, Direction::Forward, 0.8f, false, true, "A"},
  };
  for (const Case& c : cases) {
    path.push_back({});  // the result replaces what was there
    EXPECT_EQ(Find(a, c.from, c.dir, a, c.to, c.canReverse), c.found) << c.from << " -> " << c.to;
    EXPECT_EQ(Describe(path), c.path) << c.from << " -> " << c.to;
  }
}

TEST_F(RailGraphTest, LineAheadNeedsNoReverseAndUnjoinedCurvesHaveNoRoute) {
  RailCurve* a = Curve("A", {{0, 0}, {10, 0}});
  Curve("B", {{10, 0}, {20, 0}});
  // C runs against the line: it is reached through its finish, against the goal's orientation
  RailCurve* c = Curve("C", {{30, 0}, {20, 0}});
  RailCurve* island = Curve("Island", {{100, 100}, {110, 100}});
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, c, 0.5f));
  EXPECT_EQ(Describe(path), "A B C");
  EXPECT_FALSE(Find(a, 0.5f, Direction::Forward, island, 0.5f));
  EXPECT_TRUE(path.empty());
}

// The search keeps its measures of the rails from one query to the next, and measures again
// when the network changed in between: a curve that joins, a curve that moves, one destroyed.
TEST_F(RailGraphTest, KeptMeasuresFollowTheNetworkBetweenQueries) {
  RailCurve* a = Curve("A", {{0, 0}, {10, 0}});
  RailCurve* b = Curve("B", {{10, 0}, {20, 0}});
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, b, 0.5f, false));
  EXPECT_EQ(Describe(path), "A B");
  const int dropped = graph.MeasuresDropped();
  // nothing changed: the same measures answer
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, b, 0.5f, false));
  EXPECT_EQ(graph.MeasuresDropped(), dropped);

  // a curve is laid at the end of B, and B's end is joined to it (a curve that starts later joins
  // its own endpoints only): the next query goes on to it
  RailCurve* c = Curve("C", {{20, 0}, {30, 0}});
  h.Step();
  EXPECT_FALSE(Find(a, 0.5f, Direction::Forward, c, 0.5f, false));
  ASSERT_TRUE(b->FinishPoint.Connect(c->StartPoint));
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, c, 0.5f, false));
  EXPECT_EQ(Describe(path), "A B C");
  EXPECT_GT(graph.MeasuresDropped(), dropped);
  // the goal's score is the distance between finish positions: 10 to B's, 10 more to C's
  EXPECT_FLOAT_EQ(graph.FindNode(c, Direction::Forward)->Score, 20.0f);
  // and its node leads back along the route
  std::string back;
  for (const Node* n = graph.FindNode(c, Direction::Forward); n; n = n->PrevNode)
    back += n->Curve->GetObject().Name();
  EXPECT_EQ(back, "CBA");

  // C moves up by 5 (its joint stays): its finish is measured again
  const int beforeMove = graph.MeasuresDropped();
  c->GetTransform().SetLocalPosition({0, 5, 0});
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, c, 0.5f, false));
  EXPECT_GT(graph.MeasuresDropped(), beforeMove);
  EXPECT_FLOAT_EQ(graph.FindNode(c, Direction::Forward)->Score, 10.0f + std::sqrt(125.0f));

  // the parent of B moves: B's finish moves with it
  Object* parent = h.Rt().CreateObject("Parent");
  b->GetObject().SetParent(parent);
  parent->GetTransform().SetLocalPosition({0, -5, 0});
  EXPECT_TRUE(Find(a, 0.5f, Direction::Forward, c, 0.5f, false));
  EXPECT_FLOAT_EQ(graph.FindNode(c, Direction::Forward)->Score,
                  std::sqrt(125.0f) + std::sqrt(200.0f));

  // B is destroyed: its joints read as empty and C is out of reach
  h.Rt().Destroy(&b->GetObject());
  h.Step();
  EXPECT_FALSE(Find(a, 0.5f, Direction::Forward, c, 0.5f, false));
}

TEST_F(RailGraphTest, GoalBehindOnAnotherCurveStartsWithReverseThenPlansAhead) {
  RailCurve* s = Curve("S", {{0, 0}, {10, 0}});
  Curve("Ahead", {{10, 0}, {30, 0}});
  RailCurve* g = Curve("G", {{-10, 0}, {0, 0}});
  EXPECT_TRUE(Find(s, 0.5f, Direction::Forward, g, 0.5f));
  EXPECT_EQ(Describe(path), "R S G");
  // after turning, the train faces (and plans) the other way: no second turn
  EXPECT_TRUE(Find(s, 0.5f, Direction::Backward, g, 0.5f));
  EXPECT_EQ(Describe(path), "S G");
  EXPECT_TRUE(Followable(path, RailTransform(s, 0.5f, Direction::Backward)));
  // without reversing there is no way to a goal behind a dead end
  EXPECT_FALSE(Find(s, 0.5f, Direction::Forward, g, 0.5f, false));
}

// A train that must not turn is never handed a Reverse: a goal behind it is refused on its own
// curve as on the curve joined behind, and both begin with Reverse once turning is allowed.
TEST_F(RailGraphTest, AGoalBehindIsRefusedWithoutReversingWhereverItLies) {
  RailCurve* s = Curve("S", {{0, 0}, {10, 0}});
  Curve("Ahead", {{10, 0}, {30, 0}});
  RailCurve* g = Curve("G", {{-10, 0}, {0, 0}});
  struct Case {
    RailCurve* goal;
    float progress;
    bool canReverse;
    bool found;
    const char* path;
  } cases[] = {{s, 0.2f, false, false, ""},
               {g, 0.5f, false, false, ""},
               {s, 0.2f, true, true, "R"},
               {g, 0.5f, true, true, "R S G"}};
  for (const Case& c : cases) {
    path.push_back({});
    EXPECT_EQ(Find(s, 0.5f, Direction::Forward, c.goal, c.progress, c.canReverse), c.found)
        << c.path;
    EXPECT_EQ(Describe(path), c.path);
  }
}

// A ring S, T1, T2, T3, U, H back to S: the goal on H lies just behind the train on S, and
// also at the end of the long way round ahead.
TEST_F(RailGraphTest, ShortWayBehindBeatsLongWayAheadUnlessReversingIsForbidden) {
  RailCurve* s = Curve("S", {{0, 0}, {10, 0}});
  Curve("T1", {{10, 0}, {10, 20}});
  Curve("T2", {{10, 20}, {-30, 20}});
  Curve("T3", {{-30, 20}, {-30, 0}});
  Curve("U", {{-30, 0}, {-10, 0}});
  RailCurve* hc = Curve("H", {{-10, 0}, {0, 0}});
  EXPECT_TRUE(Find(s, 0.5f, Direction::Forward, hc, 0.5f));
  EXPECT_EQ(Describe(path), "R S H");
  EXPECT_TRUE(Followable(path, RailTransform(s, 0.5f, Direction::Forward)));
  EXPECT_TRUE(Find(s, 0.5f, Direction::Forward, hc, 0.5f, false));
  EXPECT_EQ(Describe(path), "S T1 T2 T3 U H");
  EXPECT_TRUE(Followable(path, RailTransform(s, 0.5f, Direction::Forward)));
}

TEST_F(RailGraphTest, EqualOpenNodesAreExpandedInInsertionOrder) {
  for (bool upperFirst : {true, false}) {
    Harness fresh;
    RailCurve* s = AddCurve(fresh.Rt(), "S", {{0, 0}, {10, 0}});
    // the two branches' finishes lie symmetric to the goal's: equal Score + Heuristic
    if (upperFirst) AddCurve(fresh.Rt(), "Up", {{10, 0}, {20, 5}});
    AddCurve(fresh.Rt(), "Down", {{10, 0}, {20, -5}});
    if (!upperFirst) AddCurve(fresh.Rt(), "Up", {{10, 0}, {20, 5}});
    RailCurve* goal = AddCurve(fresh.Rt(), "Goal", {{50, 0}, {60, 0}});
    fresh.Step();
    std::vector<std::string> expanded;
    graph.OnExpand = [&](const Node& n) { expanded.push_back(n.Curve->GetObject().Name()); };
    PathConstraints c;
    c.canReverse = false;
    EXPECT_FALSE(graph.FindPath(RailTransform(s, 0.5f, Direction::Forward),
                                RailTransform(goal, 0.5f, Direction::Forward), c, path));
    EXPECT_EQ(expanded, upperFirst ? (std::vector<std::string>{"S", "Up", "Down"})
                                   : (std::vector<std::string>{"S", "Down", "Up"}));
  }
}

// A brick-wall grid (every inner point a junction of three curves) with jittered points and
// curves of random sense: indexed and plain lists expand the same nodes in the same order and
// give the same, followable paths.
TEST(RailGraphRandomTest, IndexedListsMatchPlainListsAndPathsAreFollowable) {
  Harness h;
  const int w = 14, hgt = 10;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-3.0f, 3.0f);
  std::vector<Vec3> points;
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x)
      points.push_back({x * 10.0f + jitter(rng), y * 10.0f + jitter(rng)});
  std::vector<RailCurve*> curves;
  auto edge = [&](int a, int b) {
    if (rng() % 2) std::swap(a, b);
    curves.push_back(AddCurve(h.Rt(), "C" + std::to_string(curves.size()), {points[a], points[b]}));
  };
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x) {
      if (x + 1 < w) edge(y * w + x, y * w + x + 1);
      if (y + 1 < hgt && (x + y) % 2 == 0) edge(y * w + x, (y + 1) * w + x);
    }
  h.Step();
  RailGraph graph;
  int improved = 0, reopened = 0, turns = 0;
  std::uniform_int_distribution<size_t> pick(0, curves.size() - 1);
  for (int search = 0; search < 60; ++search) {
    RailTransform from(curves[pick(rng)], 0.5f,
                       rng() % 2 ? Direction::Forward : Direction::Backward);
    RailTransform to(curves[pick(rng)], 0.5f, Direction::Forward);
    PathConstraints c;
    c.canReverse = search % 3 != 0;
    std::vector<std::pair<const RailCurve*, Direction>> names[2];
    PathList paths[2];
    bool found[2];
    for (int k = 0; k < 2; ++k) {
      graph.OnExpand = [&](const Node& n) { names[k].emplace_back(n.Curve, n.Direction); };
      found[k] = k == 0 ? graph.FindPathGeneralWith<SortedNodeList, NodeList>(from, to, c, paths[k])
                        : graph.FindPathGeneralWith<PlainSortedNodeList, PlainNodeList>(from, to, c,
                                                                                        paths[k]);
    }
    improved += graph.LastStats.ImprovedWhileOpen;
    reopened += graph.LastStats.Reopened;
    ASSERT_EQ(names[0], names[1]) << "search " << search;
    ASSERT_EQ(found[0], found[1]);
    ASSERT_EQ(Describe(paths[0]), Describe(paths[1]));
    // the grid is connected, but without turning a dead end can cut a train off
    if (c.canReverse) {
      EXPECT_TRUE(found[0]) << "search " << search;
    }
    EXPECT_TRUE(Followable(paths[0], from)) << Describe(paths[0]);
    if (!c.canReverse) {
      EXPECT_NE(paths[0].front().Type, SegmentType::Reverse);
    } else if (found[0] && paths[0].front().Type == SegmentType::Reverse) {
      // after turning, the plan from the new direction must not turn back
      PathList again;
      RailTransform turned(from.Curve.Get(), from.Progress,
                           RailTransform::ReverseDirection(from.Orientation));
      graph.OnExpand = nullptr;
      ASSERT_TRUE(graph.FindPath(turned, to, c, again));
      EXPECT_NE(again.front().Type, SegmentType::Reverse) << "search " << search;
      ++turns;
    }
  }
  // the searches exercised the list orders that matter
  EXPECT_GT(improved, 0);
  EXPECT_GT(reopened, 0);
  EXPECT_GT(turns, 0);
}

}  // namespace
}  // namespace cj::Rails
