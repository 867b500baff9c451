// SPDX-License-Identifier: MIT
// The baked test layout (tools/rail_layouts/rail_test.layout.json): a loop of two curves, a
// junction of three curves at its east end and a siding that ends in a dead end.
#include <gtest/gtest.h>

#include <set>

#include "rail_scene.hpp"
#include "rails/slider_component.hpp"
#include "rails/world.hpp"

namespace cj::Rails {
namespace {

using testing::RailHarness;

class RailTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("RailTest");
    h.Step();
    ASSERT_TRUE(h.Errors().empty()) << h.Errors().front();
    front = h.Curve("Rails/Front");
    back = h.Curve("Rails/Back");
    siding = h.Curve("Rails/Siding");
    ASSERT_TRUE(front && back && siding);
  }
  RailHarness h;
  RailCurve *front = nullptr, *back = nullptr, *siding = nullptr;
};

TEST_F(RailTestScene, EndsMeetExactlyAndJoinAsLaidOut) {
  EXPECT_EQ(front->GetFinishPosition(), back->GetStartPosition());
  EXPECT_EQ(front->GetFinishPosition(), siding->GetStartPosition());
  EXPECT_EQ(front->GetStartPosition(), back->GetFinishPosition());
  // the stored spline ends where the endpoints are
  EXPECT_EQ(front->Spline.Points.back(), front->FinishPoint.LocalPosition);
  EXPECT_EQ(back->Spline.Points.front(), back->StartPoint.LocalPosition);
  EXPECT_EQ(front->FinishPoint.Connections[0].Get(), &back->StartPoint);  // the default branch
  EXPECT_EQ(front->FinishPoint.Connections[1].Get(), &siding->StartPoint);
  EXPECT_TRUE(front->StartPoint.IsConnected(back));
  EXPECT_FALSE(siding->FinishPoint.Connections[0]);
  EXPECT_FALSE(siding->FinishPoint.Connections[1]);
}

TEST_F(RailTestScene, ARunnerGoesRoundTheLoopAndASidingEndsInABuffer) {
  auto* runner = h.Get<SliderComponent>("Runner");
  ASSERT_FALSE(runner->ErrorFlag());
  EXPECT_EQ(runner->Slider().Transform()->Curve.Get(), front);
  runner->Slider().SetSpeed(30);
  std::vector<RailCurve*> visited{front};
  for (int frame = 0; frame < 400; ++frame) {
    h.Step(0.05f);
    RailCurve* now = runner->Slider().Transform()->Curve.Get();
    if (now != visited.back()) visited.push_back(now);
    // the look rotation stays upright on the whole loop
    ASSERT_GT((h.Find("Runner")->GetTransform().Rotation() * Vec3::Up()).y, 0.99f) << frame;
  }
  ASSERT_GE(visited.size(), 5u);
  EXPECT_EQ(visited[1], back);
  EXPECT_EQ(visited[2], front);
  EXPECT_EQ(std::set<RailCurve*>(visited.begin(), visited.end()).count(siding), 0u);

  // from the junction onto the siding: the slider stops at its far end
  Slider s;
  s.Attach(front->FinishPoint.GetConnectedPosition(siding, 0));
  for (int i = 0; i < 10; ++i) s.Advance(5);
  EXPECT_EQ(s.Transform()->Curve.Get(), siding);
  EXPECT_EQ(s.Transform()->Progress, 1.0f);
  // and back again it takes the first joint at the junction, onto the loop
  s.Advance(-(siding->Spline.Length() + 1));
  EXPECT_EQ(s.Transform()->Curve.Get(), front);
}

}  // namespace
}  // namespace cj::Rails
