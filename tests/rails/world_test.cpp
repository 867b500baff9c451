// SPDX-License-Identifier: MIT
#include "rails/world.hpp"

#include <gtest/gtest.h>

#include <random>

#include "rail_scene.hpp"
#include "rails/curve_index.hpp"

namespace cj::Rails {
namespace {

using testing::CurveSpec;
using testing::RailHarness;
using testing::Scene;

constexpr Direction F = Direction::Forward;

TEST(World, EachRuntimeHasItsOwnWorldWithItsOwnNetwork) {
  // two runtimes side by side, with different networks
  RailHarness a, b;
  a.LoadAndStart(Scene({{"Low", {0, 0, 0}, {10, 0, 0}}}));
  b.LoadAndStart(Scene({{"High", {0, 10, 0}, {10, 10, 0}}, {"Far", {100, 0, 0}, {110, 0, 0}}}));
  World& worldA = World::Instance(a.Rt());
  World& worldB = World::Instance(b.Rt());
  EXPECT_EQ(&worldA, &World::Instance(a.Rt()));
  EXPECT_NE(&worldA, &worldB);
  EXPECT_EQ(worldA.GetClosestPosition({5, 4, 0})->Curve.Get(), a.Curve("Low"));
  EXPECT_EQ(worldB.GetClosestPosition({5, 4, 0})->Curve.Get(), b.Curve("High"));
  EXPECT_EQ(worldA.GetClosestPosition({105, 0, 0}), nullptr) << "b's far curve is not a's";
  // a change of one network leaves the other's measures standing
  const auto versionB = worldB.NetworkVersion();
  const auto versionA = worldA.NetworkVersion();
  a.Curve("Low")->MarkChanged();
  EXPECT_GT(worldA.NetworkVersion(), versionA);
  EXPECT_EQ(worldB.NetworkVersion(), versionB);
}

TEST(World, DistanceAlongOneCurveOrAcrossOneJoint) {
  RailHarness h;
  // A (8) alone; B (10) finish -> C (20) start; C finish -> D (10) start; E (10) joined at
  // both of its ends to F (10), so the start joint decides
  h.LoadAndStart(Scene({{"A", {0, 50, 0}, {8, 50, 0}, 9},
                        {"B", {0, 0, 0}, {10, 0, 0}},
                        {"C", {10, 0, 0}, {30, 0, 0}, 21},
                        {"D", {30, 0, 0}, {40, 0, 0}},
                        {"E", {0, 20, 0}, {10, 20, 0}},
                        {"F", {10, 20, 0}, {0, 20, 0}}}));
  World& world = World::Instance(h.Rt());
  struct Case {
    const char* what;
    const char *from, *to;
    float fromProgress, toProgress, distance;
  } cases[] = {
      {"one curve", "A", "A", 0.25f, 0.75f, 4},
      {"one curve, other order", "A", "A", 0.75f, 0.25f, 4},
      {"one joint", "B", "C", 0.9f, 0.1f, 3},
      {"one joint, other order", "C", "B", 0.1f, 0.9f, 3},
      {"two joints apart", "B", "D", 0.5f, 0.5f, 0},
      {"not joined", "A", "B", 0.5f, 0.5f, 0},
      {"joined at both ends: the start joint counts", "E", "F", 0.25f, 0.5f, 2.5f + 5},
  };
  for (const Case& c : cases) {
    RailTransform from(h.Curve(c.from), c.fromProgress, F),
        to(h.Curve(c.to), c.toProgress, Direction::Backward);
    EXPECT_NEAR(world.GetDistance(from, to), c.distance, 1e-5f) << c.what;
  }
  EXPECT_EQ(world.GetDistance(RailTransform(), RailTransform(h.Curve("A"), 0.5f, F)), 0);
}

// A ring of four curves, 10 world units each (R2 laid at scale 2), and a spur from R1's start:
// the shorter way round wins, each curve passed end to end, within the limit given.
TEST(World, WayThroughSeveralJointsIsTheShortestWithinTheLimit) {
  RailHarness h;
  h.LoadAndStart(Scene({{"R1", {0, 0, 0}, {10, 0, 0}},
                        {"R2", {5, 0, 0}, {5, 5, 0}, 11, {0, 0, 0}, 2},
                        {"R3", {10, 10, 0}, {0, 10, 0}},
                        {"R4", {0, 10, 0}, {0, 0, 0}},
                        {"Spur", {-10, 0, 0}, {0, 0, 0}}}));
  World& world = World::Instance(h.Rt());
  struct Case {
    const char* what;
    const char *from, *to;
    float fromProgress, toProgress, limit;
    bool found;
    float distance;
    bool throughFinish;
  } cases[] = {
      {"round by the scaled curve", "R1", "R3", 0.8f, 0.2f, 100, true, 2 + 10 + 2, true},
      {"round the other way", "R1", "R3", 0.2f, 0.8f, 100, true, 2 + 10 + 2, false},
      {"the spur and the ring", "Spur", "R2", 0.5f, 0.5f, 100, true, 5 + 10 + 5, true},
      {"too long for the limit", "Spur", "R2", 0.5f, 0.5f, 15, false, 0, true},
  };
  for (const Case& c : cases) {
    const World::RailWay way =
        world.FindWay(RailTransform(h.Curve(c.from), c.fromProgress, F),
                      RailTransform(h.Curve(c.to), c.toProgress, F), c.limit);
    EXPECT_EQ(way.Found, c.found) << c.what;
    if (!c.found) continue;
    EXPECT_NEAR(way.Distance, c.distance, 1e-4f) << c.what;
    EXPECT_EQ(way.LeavesThroughFinish, c.throughFinish) << c.what;
  }
}

TEST(World, ClosestPositionConsidersCurvesWithAnEndpointWithin40Units) {
  RailHarness h;
  // two identical curves (a tie: the first listed wins) and a long one whose middle is near
  // (0, 100) but whose ends are 50 units away
  h.LoadAndStart(Scene({{"First", {0, 0, 0}, {10, 0, 0}},
                        {"Second", {0, 0, 0}, {10, 0, 0}},
                        {"Long", {-50, 100, 0}, {50, 100, 0}, 101},
                        {"Scaled", {0, 0, 0}, {10, 0, 0}, 11, {0, 200, 0}, 2},
                        {"Plain", {0, 7, 0}, {20, 7, 0}, 11, {0, 200, 0}}}));
  World& world = World::Instance(h.Rt());
  auto tie = world.GetClosestPosition({4, 3, 0});
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->Curve.Get(), h.Curve("First"));
  EXPECT_NEAR(tie->Progress, 0.4f, 1e-6f);
  EXPECT_EQ(tie->Orientation, F);
  EXPECT_EQ(world.GetClosestPosition({0, 100, 0}), nullptr);
  EXPECT_EQ(world.GetClosestPosition({-40, 0, 0}), nullptr);  // exactly 40 away
  EXPECT_TRUE(world.GetClosestPosition({-39.99f, 0, 0}));
  // squared distances compare as each curve reports them: 4 world units off the scaled curve
  // count 4 (2 local units squared), 3 units off the plain one count 9
  auto local = world.GetClosestPosition({10, 204, 0});
  ASSERT_TRUE(local);
  EXPECT_EQ(local->Curve.Get(), h.Curve("Scaled"));

  // a curve switched off leaves the search; switched on again it is back
  h.Find("First")->SetActive(false);
  EXPECT_EQ(world.GetClosestPosition({4, 3, 0})->Curve.Get(), h.Curve("Second"));
  h.Find("First")->SetActive(true);
  EXPECT_EQ(world.GetClosestPosition({4, 3, 0})->Curve.Get(), h.Curve("First"));
}

TEST(World, IndexedSearchMatchesThePlainScanBitForBit) {
  RailHarness h;
  // a random tangle of short curves, some sharing ends, some scaled or turned
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-150, 150), unit(-1, 1);
  std::vector<Vec3> nodes;
  for (int i = 0; i < 60; ++i) nodes.push_back({coord(rng), coord(rng), 0});
  std::vector<CurveSpec> curves;
  for (int i = 0; i < 300; ++i) {
    CurveSpec c;
    c.Name = "C" + std::to_string(i);
    c.From = nodes[rng() % nodes.size()];
    c.To =
        i % 3 == 0 ? nodes[rng() % nodes.size()] : c.From + Vec3{unit(rng) * 30, unit(rng) * 30, 0};
    c.NumPoints = 2 + static_cast<int>(rng() % 10);
    if (i % 7 == 0) c.Scale = 0.5f + static_cast<float>(rng() % 4) * 0.5f;
    if (i % 5 == 0) c.RotationZ = unit(rng) * 20;
    curves.push_back(c);
  }
  h.LoadAndStart(Scene(curves));
  World& world = World::Instance(h.Rt());
  int found = 0;
  for (int q = 0; q < 1000; ++q) {
    const Vec3 p =
        q % 4 == 0 ? nodes[q % nodes.size()] : Vec3{coord(rng) * 1.3f, coord(rng) * 1.3f, 0};
    const World::ClosestHit a = world.FindClosest(p), b = world.FindClosestByScan(p);
    ASSERT_EQ(a.Curve, b.Curve) << q;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(a.Progress), std::bit_cast<std::uint32_t>(b.Progress))
        << q;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(a.SqrDistance),
              std::bit_cast<std::uint32_t>(b.SqrDistance))
        << q;
    found += a.Curve != nullptr;
  }
  EXPECT_GT(found, 500);
}

}  // namespace
}  // namespace cj::Rails
