// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "rail_scene.hpp"
#include "rails/world.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/gizmos.hpp"

namespace cj::Rails {
namespace {

using testing::CurveSpec;
using testing::RailHarness;
using testing::Scene;

// The owners of the filled slots of an endpoint, in slot order.
std::vector<std::string> Joints(const Endpoint& e) {
  std::vector<std::string> out;
  for (auto& slot : e.Connections)
    if (const Endpoint* other = slot.Get())
      out.push_back(other->Owner->GetObject().Name() +
                    (other == &other->Owner->StartPoint ? ".start" : ".finish"));
  return out;
}

using Names = std::vector<std::string>;

TEST(RailCurve, EndpointsJoinWithinRadiusInclusive) {
  RailHarness h;
  // ends exactly Radius apart at the origin (0.1 is represented the same on both sides)
  h.LoadAndStart(Scene({{"A", {-10, 0, 0}, {0, 0, 0}},
                        {"B", {0.1f, 0, 0}, {10, 0, 0}},
                        {"C", {0, 5, 0}, {10, 5, 0}},
                        {"D", {-10, 5, 0}, {-0.1001f, 5, 0}}}));
  EXPECT_EQ(Joints(h.Curve("A")->FinishPoint), Names{"B.start"});
  EXPECT_EQ(Joints(h.Curve("B")->StartPoint), Names{"A.finish"});
  EXPECT_EQ(Joints(h.Curve("C")->StartPoint), Names{});  // slightly farther than Radius
  EXPECT_TRUE(h.Curve("A")->FinishPoint.IsConnected(h.Curve("B")));
  EXPECT_FALSE(h.Curve("A")->StartPoint.IsConnected(h.Curve("B")));
}

TEST(RailCurve, DebugDrawingIsItsSplinePlacedAndAGreenStartAndCyanFinish) {
  RailHarness h;
  h.LoadAndStart(Scene({{"A", {0, 0, 0}, {10, 0, 0}, 6, {0, 5, 0}}}));
  Gizmos g;
  h.Curve("A")->OnDrawGizmos(g);
  ASSERT_EQ(g.Lines().size(), 5u);
  EXPECT_EQ(g.Lines().front().A, (Vec3{0, 5, 0}));
  EXPECT_EQ(g.Lines().back().B, (Vec3{10, 5, 0}));
  ASSERT_EQ(g.Spheres().size(), 2u);
  EXPECT_EQ(g.Spheres()[0].Centre, (Vec3{0, 5, 0}));
  EXPECT_EQ(g.Spheres()[0].Colour, (Color{0, 1, 0}));
  EXPECT_EQ(g.Spheres()[1].Centre, (Vec3{10, 5, 0}));
  EXPECT_EQ(g.Spheres()[1].Colour, (Color{0, 1, 1}));
  EXPECT_EQ(g.Spheres()[1].Radius, Endpoint::Radius);
}

TEST(RailCurve, JunctionsRecordAtMostTwoJointsInListingOrder) {
  RailHarness h;
  // three curves meeting at (0,0), four meeting at (0,20); a single closed curve at (0,40)
  h.LoadAndStart(Scene({{"A", {-10, 0, 0}, {0, 0, 0}},
                        {"B", {0, 0, 0}, {10, 0, 0}},
                        {"C", {0, 0, 0}, {10, 5, 0}},
                        {"P", {-10, 20, 0}, {0, 20, 0}},
                        {"Q", {-10, 25, 0}, {0, 20, 0}},
                        {"R", {0, 20, 0}, {10, 20, 0}},
                        {"S", {0, 20, 0}, {10, 25, 0}},
                        {"Loop", {0, 40, 0}, {0, 40, 0}, 2}}));
  EXPECT_EQ(Joints(h.Curve("A")->FinishPoint), (Names{"B.start", "C.start"}));
  EXPECT_EQ(Joints(h.Curve("B")->StartPoint), (Names{"A.finish", "C.start"}));
  EXPECT_EQ(Joints(h.Curve("C")->StartPoint), (Names{"A.finish", "B.start"}));
  // each of four records the first two others its curve meets; S is recorded by nobody
  EXPECT_EQ(Joints(h.Curve("P")->FinishPoint), (Names{"Q.finish", "R.start"}));
  EXPECT_EQ(Joints(h.Curve("Q")->FinishPoint), (Names{"P.finish", "R.start"}));
  EXPECT_EQ(Joints(h.Curve("R")->StartPoint), (Names{"P.finish", "Q.finish"}));
  EXPECT_EQ(Joints(h.Curve("S")->StartPoint), (Names{"P.finish", "Q.finish"}));
  EXPECT_FALSE(h.Curve("P")->FinishPoint.IsConnected(h.Curve("S")));
  // the start and finish of one curve never join
  EXPECT_EQ(Joints(h.Curve("Loop")->StartPoint), Names{});
  EXPECT_EQ(Joints(h.Curve("Loop")->FinishPoint), Names{});
}

TEST(RailCurve, ConnectedPositionsFaceIntoTheJoinedCurve) {
  RailHarness h;
  h.LoadAndStart(Scene(
      {{"A", {-10, 0, 0}, {0, 0, 0}}, {"B", {0, 0, 0}, {10, 0, 0}}, {"C", {10, 5, 0}, {0, 0, 0}}}));
  RailCurve* a = h.Curve("A");
  auto intoStart = a->FinishPoint.GetConnectedPosition(0, 0.2f);
  ASSERT_TRUE(intoStart);
  EXPECT_EQ(intoStart->Curve.Get(), h.Curve("B"));
  EXPECT_FLOAT_EQ(intoStart->Progress, 0.2f);
  EXPECT_EQ(intoStart->Orientation, Direction::Forward);
  auto intoFinish = a->GetConnectedPosition(h.Curve("C"), 0.2f);
  ASSERT_TRUE(intoFinish);
  EXPECT_EQ(intoFinish->Curve.Get(), h.Curve("C"));
  EXPECT_FLOAT_EQ(intoFinish->Progress, 0.8f);
  EXPECT_EQ(intoFinish->Orientation, Direction::Backward);
  EXPECT_EQ(a->GetConnectedPosition(a, 0.2f), nullptr);
  EXPECT_EQ(a->StartPoint.GetConnectedPosition(0, 0.2f), nullptr);  // an empty slot

  // a slot holding an endpoint that is neither end of its curve
  Endpoint stray;
  stray.Owner = h.Curve("C");
  Endpoint& start = a->StartPoint;
  ASSERT_TRUE(start.Connect(stray));
  try {
    start.GetConnectedPosition(0, 0);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Invalid rail endpoint configuration.");
  }
}

TEST(RailCurve, ClosestPointSearchesTenthsInLocalUnits) {
  RailHarness h;
  h.LoadAndStart(
      Scene({{"A", {0, 0, 0}, {10, 0, 0}}, {"Big", {0, 0, 0}, {10, 0, 0}, 11, {0, 10, 0}, 2}}));
  struct Case {
    const char* curve;
    Vec3 point;
    float sqrDistance, t;
  } cases[] = {
      {"A", {-3, 4, 0}, 25, 0},   // beyond the start: the start
      {"A", {13, -4, 0}, 25, 1},  // beyond the finish: the finish
      {"A", {2.5f, 1, 0}, 1, 0.25f},
      {"Big", {5, 14, 0}, 4, 0.25f},  // 4 world units off at scale 2: 2 local units
  };
  for (const Case& c : cases) {
    float d, t;
    h.Curve(c.curve)->GetClosestPoint(c.point, d, t);
    EXPECT_NEAR(d, c.sqrDistance, 1e-4f) << c.curve;
    EXPECT_NEAR(t, c.t, 1e-6f) << c.curve;
    EXPECT_EQ(h.Curve(c.curve)->GetSqrDistance(c.point), d);
  }
  const Vec3 p = h.Curve("Big")->GetPositionAt(0.5f);
  EXPECT_NEAR(p.x, 10, 1e-5f);
  EXPECT_NEAR(p.y, 10, 1e-5f);
}

}  // namespace
}  // namespace cj::Rails

namespace cj::Rails {
namespace {

TEST(RailCurve, ACopiedCurveOwnsItsEndpointsAndJoinsAfresh) {
  testing::RailHarness h;
  h.LoadAndStart(testing::Scene({{"A", {0, 0, 0}, {10, 0, 0}}, {"B", {10, 0, 0}, {20, 0, 0}}}));
  Object* copy = h.Rt().Instantiate(*h.Find("B"));
  copy->SetName("B2");
  h.Step();
  RailCurve* b2 = copy->GetComponent<RailCurve>();
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->StartPoint.Owner, b2);
  EXPECT_EQ(b2->FinishPoint.Owner, b2);
  EXPECT_EQ(b2->StartPoint.LocalPosition, (Vec3{10, 0, 0}));
  // the copy joined A (its own slot), and not the curve it was copied from: that one's start
  // is at the same place, so it is the copy's second joint
  EXPECT_EQ(b2->StartPoint.Connections[0].Get(), &h.Curve("A")->FinishPoint);
  EXPECT_EQ(b2->StartPoint.Connections[1].Get(), &h.Curve("B")->StartPoint);
  EXPECT_FALSE(h.Curve("A")->FinishPoint.IsConnected(b2));  // A's joints were made before the copy
  EXPECT_NEAR(b2->Spline.Length(), 10, 1e-5f);

  // the joints to a destroyed curve read as empty
  h.Rt().Destroy(h.Find("B"));
  h.Step();
  EXPECT_FALSE(h.Curve("A")->FinishPoint.Connections[0]);
  EXPECT_EQ(b2->StartPoint.Connections[1].Get(), nullptr);
  EXPECT_TRUE(World::Instance(h.Rt()).GetClosestPosition({15, 1, 0}));
  EXPECT_EQ(World::Instance(h.Rt()).GetClosestPosition({15, 1, 0})->Curve.Get(), b2);
}

}  // namespace
}  // namespace cj::Rails
