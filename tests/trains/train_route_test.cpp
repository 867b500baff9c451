// SPDX-License-Identifier: MIT
// The way a train's cars take past a joint: behind the locomotive where it went, ahead of it
// where it plans to go, else back the way it came.
#include "trains/train_route.hpp"

#include <gtest/gtest.h>

#include "rails/rail_scene.hpp"

namespace cj::Rails {
namespace {

using testing::RailHarness;
using testing::Scene;

// X ends where Y and Z start: a junction of three curves at the origin.
TEST(TrainRoute, BehindWhereTheLocomotiveWentAheadWhereItPlansElseBack) {
  RailHarness h;
  h.LoadAndStart(Scene({{"X", {-40, 0, 0}, {0, 0, 0}},
                        {"Y", {0, 0, 0}, {40, 0, 0}},
                        {"Z", {0, 0, 0}, {-40, -20, 0}}}));
  RailCurve* x = h.Curve("X");
  RailCurve* y = h.Curve("Y");
  RailCurve* z = h.Curve("Z");
  TrainRoute route;
  EXPECT_EQ(route.CurvePast(x->FinishPoint), nullptr) << "nothing known: the default route";

  // pulled from X onto Y, then turned to push its cars back into Z
  route.RecordCrossing(x->FinishPoint, *y);
  EXPECT_EQ(route.CurvePast(x->FinishPoint), y) << "a car behind follows";
  EXPECT_EQ(route.CurvePast(y->StartPoint), x) << "pushed back the way it came";
  EXPECT_EQ(route.CurvePast(y->FinishPoint), nullptr);
  route.SetPlan({y, z});
  EXPECT_EQ(route.CurvePast(y->StartPoint), z) << "a car ahead takes the planned branch";
  EXPECT_EQ(route.CurvePast(x->FinishPoint), y) << "behind, the way it went still counts";

  // once the locomotive is in Z, the cars still on Y follow it there
  route.RecordCrossing(y->StartPoint, *z);
  EXPECT_EQ(route.CurvePast(y->StartPoint), z);
  route.SetPlan({});
  EXPECT_EQ(route.CurvePast(y->StartPoint), z);
  route.Clear();
  EXPECT_EQ(route.CurvePast(y->StartPoint), nullptr);
}

}  // namespace
}  // namespace cj::Rails
