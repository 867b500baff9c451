// SPDX-License-Identifier: MIT
// The dragger follows the mouse and ties the Draggable body under it to its distance joint.
#include "toys/dragger.hpp"

#include <gtest/gtest.h>

#include "platform/headless/harness.hpp"
#include "runtime/core/gizmos.hpp"
#include "runtime/physics/distance_joint_2d.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "toys/toys_components.hpp"

namespace cj {
namespace {

// The handle is kinematic, and its joint only limits the distance to 0.05, so a held body may
// trail by that much. Crate and Other are bodies on layer 8, the layer that can be dragged; Plain
// is a body off that layer, and Hand is on it but has no body. Without gravity, nothing moves
// until it is pulled.
struct Drag : Harness {
  Drag() {
    RegisterPhysicsComponents(Reg());
    RegisterToysComponents(Reg());
    Load(R"({"physics": {"gravity": [0, 0]}, "objects": [
      {"name": "Handle", "position": [0, 0, 2], "components": [{"type": "Rigidbody2D", "BodyType": "Kinematic"},
        {"type": "DistanceJoint2D", "AutoConfigureConnectedAnchor": false, "AutoConfigureDistance": false,
         "Distance": 0.05, "MaxDistanceOnly": true}, {"type": "Dragger"}]},
      {"name": "Crate", "position": [2, 0, 0], "layer": 8, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "Other", "position": [-2, 0, 0], "layer": 8, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "Plain", "position": [0, 3, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "Hand", "position": [0, -3, 0], "layer": 8, "components": [{"type": "BoxCollider2D"}]}]})");
    Step();
  }
  // The pointer moves before the button changes, so a press lands at the new place. A button event
  // is sent only when the state differs from the last call, so repeated calls with true are one
  // long hold, not several presses.
  void Mouse(Vec2 world, bool down) {
    Input().MouseMove(WorldToScreen(world));
    if (down != held) Input().MouseButton(0, down);
    held = down;
    Step();
  }
  // Keeps only the Info lines, in order, so tests can compare the whole list and catch a message
  // that is missing or logged twice.
  std::vector<std::string> Info() {
    std::vector<std::string> out;
    for (auto& l : Log().Captured())
      if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
  }
  bool held = false;
};

using Lines = std::vector<std::string>;

TEST(Dragger, FollowsThePointerAndKeepsItsDepth) {
  Drag d;
  d.Mouse({1.5f, 2.5f}, false);
  EXPECT_NEAR(d.Find("Handle")->GetTransform().Position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(d.Find("Handle")->GetTransform().Position().y, 2.5f, 1e-3f);
  EXPECT_EQ(d.Find("Handle")->GetTransform().Position().z, 2.0f);
}

TEST(Dragger, PressesOnEmptySpaceOrOnBodiesOffTheLayerStartNothing) {
  Drag d;
  for (Vec2 at : {Vec2{5, 0}, Vec2{0, 3},
                  Vec2{0, -3}}) {  // nothing, a body on layer 0, a hit area without a body
    d.Mouse(at, true);
    d.Mouse(at, true);
    d.Mouse(at, false);
  }
  EXPECT_EQ(d.Info(), Lines{});
  EXPECT_FALSE(d.Get<Dragger>("Handle")->isDragging);
}

TEST(Dragger, APressOnABodyPullsItUntilReleased) {
  Drag d;
  d.Mouse({2.3f, 0.2f}, true);
  EXPECT_TRUE(d.Get<Dragger>("Handle")->isDragging);
  EXPECT_EQ(d.Get<DistanceJoint2D>("Handle")->ConnectedBody.Get(), d.Get<Rigidbody2D>("Crate"));
  EXPECT_NEAR(d.Get<DistanceJoint2D>("Handle")->ConnectedAnchor.x, 0.3f, 1e-4f)
      << "held by the point pressed";
  // Thirty moves of 0.02 carry the pointer from (2.3, 0.2) to (2.9, 0.8). The pressed point, (0.3,
  // 0.2) on the crate, must follow to within the joint's slack of 0.05 plus a small margin.
  for (int i = 1; i <= 30; ++i) d.Mouse({2.3f + i * 0.02f, 0.2f + i * 0.02f}, true);
  d.Steps(10);
  const Vec2 grab = d.Get<Rigidbody2D>("Crate")->LocalToWorld({0.3f, 0.2f});
  EXPECT_NEAR(grab.x, 2.9f, 0.06f);
  EXPECT_NEAR(grab.y, 0.8f, 0.06f);
  d.Mouse({2.9f, 0.8f}, false);
  EXPECT_EQ(d.Info(), (Lines{"Drag started", "Drag stopped"}));
  EXPECT_EQ(d.Get<DistanceJoint2D>("Handle")->ConnectedBody.Get(), nullptr);
}

TEST(Dragger, DebugDrawingMarksTheHandleAndWhileItPullsTheAnchorOnTheBody) {
  Drag d;
  // Each call draws into a new Gizmos, so the counts don't add up, and the list is returned by
  // value and outlives it.
  auto draw = [&] {
    Gizmos g;
    d.Get<Dragger>("Handle")->OnDrawGizmos(g);
    return g.Spheres();
  };
  d.Mouse({2.3f, 0.2f}, false);
  auto idle = draw();
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_NEAR(idle[0].Centre.x, 2.3f, 1e-3f);
  EXPECT_EQ(idle[0].Radius, 0.01f);
  d.Mouse({2.3f, 0.2f}, true);
  auto pulling = draw();
  ASSERT_EQ(pulling.size(), 2u);
  EXPECT_EQ(pulling[1].Colour, (Color{0, 1, 0}));
  EXPECT_NEAR(pulling[1].Centre.x, 2.3f, 0.05f);
  EXPECT_NEAR(pulling[1].Centre.y, 0.2f, 0.05f);
}

TEST(Dragger, LeavingEveryBodyStopsItAndComingBackStartsAgain) {
  Drag d;
  d.Mouse({2, 0}, true);
  d.Mouse({-2, 0}, true);  // over another body: the first one stays tied
  EXPECT_EQ(d.Get<DistanceJoint2D>("Handle")->ConnectedBody.Get(), d.Get<Rigidbody2D>("Crate"));
  // Nothing lies under this point, so the drag ends although the button is still down.
  d.Mouse({5, 5}, true);
  // Back over a body with the button held all along: the drag starts again without a new press.
  d.Mouse({-2, 0}, true);
  EXPECT_TRUE(d.Get<Dragger>("Handle")->isDragging);
  d.Mouse({-2, 0}, false);
  // A second step with the button up must not log another stop.
  d.Mouse({-2, 0}, false);
  EXPECT_EQ(d.Info(), (Lines{"Drag started", "Drag out of bounds - stopped", "Drag started",
                             "Drag stopped"}));
}

}  // namespace
}  // namespace cj
