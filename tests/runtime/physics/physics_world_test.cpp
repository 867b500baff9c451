// SPDX-License-Identifier: MIT
// Point queries over the 2D colliders: shapes at their objects' placement, layer masks, and
// colliders that come and go.
#include "runtime/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/physics/box_collider_2d.hpp"
#include "runtime/physics/circle_collider_2d.hpp"
#include "runtime/physics/layer_types.hpp"
#include "runtime/physics/physics_components.hpp"

namespace cj {
namespace {

struct PhysicsFixture : ::testing::Test {
  Harness h;
  void SetUp() override {
    RegisterPhysicsComponents(h.Reg());
    h.Load(R"({"objects": [
      {"name": "Wheel", "position": [2, 1, 0], "scale": [2, 0.5, 1], "layer": 8,
       "components": [{"type": "CircleCollider2D", "Radius": 1, "Offset": [0.5, 0]}]},
      {"name": "Plank", "position": [-3, 0, 0], "rotation": 90, "components": [{"type": "BoxCollider2D", "Size": [4, 1]}]},
      {"name": "Under", "position": [2, 1, 0], "layer": 3, "components": [{"type": "BoxCollider2D", "Size": [1, 1]}]}]})");
  }
  std::string At(Vec2 p, int mask = PhysicsWorld::kAllLayers) {
    Collider2D* c = h.Rt().Service<PhysicsWorld>().OverlapPoint(p, mask);
    return c ? c->GetObject().Name() : "";
  }
};

TEST_F(PhysicsFixture, ShapesFollowTheirObjectsPlacement) {
  struct Case {
    Vec2 point;
    int mask;
    const char* hit;
  };
  const Case cases[] = {
      {{3, 1}, LayerTypes::Draggable, "Wheel"},     // the offset is scaled too: centre at x = 3
      {{4.9f, 1}, LayerTypes::Draggable, "Wheel"},  // radius 1 grows with the larger scale, 2
      {{5.1f, 1}, LayerTypes::Draggable, ""},
      {{-3, 1.9f}, PhysicsWorld::kAllLayers, "Plank"},  // turned a quarter: 4 high, 1 wide
      {{-2.4f, 0}, PhysicsWorld::kAllLayers, ""},
      {{2, 1}, PhysicsWorld::kAllLayers, "Wheel"},  // both overlap: the first enabled wins
      {{2, 1}, 1 << 3, "Under"},
      {{2, 1}, 1 << 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(At(c.point, c.mask), c.hit) << c.point.x << ", " << c.point.y;
  EXPECT_EQ(h.Rt().Service<PhysicsWorld>().OverlapPointAll({2, 1}).size(), 2u);
}

TEST_F(PhysicsFixture, OnlyActiveEnabledCollidersAnswer) {
  h.Find("Wheel")->GetComponent<CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(At({2, 1}), "Under");
  h.Find("Under")->SetActive(false);
  EXPECT_EQ(At({2, 1}), "");
  h.Find("Wheel")->GetComponent<CircleCollider2D>()->SetEnabled(true);
  EXPECT_EQ(At({2, 1}), "Wheel");
  h.Rt().Destroy(h.Find("Wheel"));
  h.Step();
  EXPECT_EQ(At({2, 1}), "");
  EXPECT_EQ(h.Rt().Service<PhysicsWorld>().ColliderCount(), 1u);
}

}  // namespace
}  // namespace cj
