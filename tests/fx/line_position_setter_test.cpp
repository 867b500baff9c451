// SPDX-License-Identifier: MIT
#include "fx/line_position_setter.hpp"

#include <gtest/gtest.h>

#include "fx_harness.hpp"
#include "runtime/render/line_renderer.hpp"

namespace cj {
namespace {

TEST(LinePositionSetterTest, PointsFromFirstIndexFollowTheNodesAtEveryPhysicsStep) {
  FxHarness f;
  f.Load(
      R"({"name": "Bell", "position": [2, 3, 0], "children": [{"name": "Handle", "position": [0, -1, 0]}]},
            {"name": "Knot", "position": [-1, 0, 0]},
            {"name": "Rope", "components": [
              {"type": "LineRenderer", "Points": [[0, 5], [0, 0], [0, 0], [7, 7]]},
              {"type": "LinePositionSetter", "Transforms": ["@Bell/Handle", "@Knot"]}]})");
  auto* line = f.h.Get<LineRenderer>("Rope");
  f.h.Step(0.02f);  // a physics step before the first frame's start: nothing has started yet
  f.h.Step(0.02f);
  EXPECT_EQ(line->GetPosition(0), Vec3(0, 5, 0)) << "below FirstIndex the scene's point stays";
  // The handle sits at (0, -1) under a bell at (2, 3), so its world position is (2, 2).
  EXPECT_EQ(line->GetPosition(1), Vec3(2, 2, 0));
  EXPECT_EQ(line->GetPosition(2), Vec3(-1, 0, 0));
  EXPECT_EQ(line->GetPosition(3), Vec3(7, 7, 0)) << "points past the nodes stay";
  // Only the parent moves; the handle's point must follow through the hierarchy.
  f.h.Find("Bell")->GetTransform().SetPosition({4, 3, 0});
  f.h.Step(0.02f);
  EXPECT_EQ(line->GetPosition(1), Vec3(4, 2, 0));
}

TEST(LinePositionSetterTest, ALineInItsObjectsSpaceStillMeetsTheNodes) {
  FxHarness f;
  f.Load(R"({"name": "Knot", "position": [3, 1, 0]},
            {"name": "Rope", "position": [1, 1, 0], "scale": [2, 2, 1], "components": [
              {"type": "LineRenderer", "UseWorldSpace": false, "Points": [[0, 0], [0, 0]]},
              {"type": "LinePositionSetter", "Transforms": ["@Knot"]}]})");
  f.h.Steps(2, 0.02f);
  // The world position is taken back through the rope's transform: (3 - 1) / 2 = 1 and (1 - 1) / 2
  // = 0.
  EXPECT_EQ(f.h.Get<LineRenderer>("Rope")->GetPosition(1), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace cj
