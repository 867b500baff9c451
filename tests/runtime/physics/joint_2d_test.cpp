// SPDX-License-Identifier: MIT
// Hinges and distance joints: what they hold, their limits and motors, and what becomes of them
// when their bodies come and go.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/harness.hpp"
#include "runtime/data/type_builder.hpp"
#include "runtime/physics/distance_joint_2d.hpp"
#include "runtime/physics/hinge_joint_2d.hpp"
#include "runtime/physics/physics_components.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {
namespace {

// A harness that starts with a physics scene. The argument is the inside of the objects array,
// with several objects separated by commas. The types are registered first because loading looks
// them up by name.
struct Joints : Harness {
  explicit Joints(const std::string& objects) {
    RegisterPhysicsComponents(Reg());
    Load(R"({"objects": [)" + objects + "]}");
  }
  Vec2 BodyPos(const char* name) { return Get<Rigidbody2D>(name)->Position(); }
};

// A bar 2 long hinged to the world at its left end, level at the start.
const char* kBar = R"({"name": "Bar", "position": [1, 0, 0], "components": [
    {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "Size": [2, 0.2]},
    {"type": "HingeJoint2D", "Anchor": [-1, 0]}]})";

TEST(HingeJoint2D, AWorldHingeHoldsItsAnchorAndLimitsAndMotorsTurnIt) {
  {
    Joints j(kBar);
    j.Steps(120);
    EXPECT_NEAR(j.Get<Rigidbody2D>("Bar")->LocalToWorld({-1, 0}).x, 0.0f, 0.01f);
    EXPECT_NEAR(j.Get<Rigidbody2D>("Bar")->Rotation(), -90.0f, 5.0f) << "hangs down";
    EXPECT_EQ(j.Get<HingeJoint2D>("Bar")->ConnectedAnchor, (Vec2{0, 0}))
        << "configured where the anchor was";
  }
  {
    Joints j(kBar);
    auto* hinge = j.Get<HingeJoint2D>("Bar");
    hinge->UseLimits = true;
    hinge->LowerAngle = -30;
    hinge->UpperAngle = 30;
    j.Steps(120);
    EXPECT_NEAR(hinge->JointAngle(), -30.0f, 2.0f) << "the bar's turn, stopped by the lower limit";
  }
  {
    Joints j(R"({"name": "Wheel", "components": [{"type": "Rigidbody2D", "GravityScale": 0},
        {"type": "CircleCollider2D"}, {"type": "HingeJoint2D", "UseMotor": true, "MotorSpeed": -90}]})");
    j.Steps(60);
    EXPECT_NEAR(j.Get<Rigidbody2D>("Wheel")->AngularVelocity(), -90.0f, 1.0f)
        << "negative turns clockwise";
    EXPECT_NEAR(j.Get<Rigidbody2D>("Wheel")->Rotation(), -90.0f, 3.0f);
    // a moved anchor makes the joint anew (where Box2D's allocator had the old one): the new
    // joint is told the motor too
    auto* hinge = j.Get<HingeJoint2D>("Wheel");
    const b2Joint* before = hinge->Joint();
    hinge->Anchor = {0.001f, 0};
    j.Steps(30);
    EXPECT_NE(hinge->Joint(), nullptr);
    EXPECT_EQ(hinge->Joint(), before) << "the case that matters: the same address";
    EXPECT_NEAR(j.Get<Rigidbody2D>("Wheel")->AngularVelocity(), -90.0f, 1.0f);
  }
}

TEST(DistanceJoint2D, RodsKeepTheirLengthAndRopesOnlyTheirLongest) {
  // a ball on a rod or a rope of 2 from a fixed point, thrown upwards
  for (bool rope : {false, true}) {
    // Automatic configuration is off so that the given anchor at the world origin is kept. No
    // Distance is given, so the 2 checked below comes from the ball's starting place at y = -2.
    Joints j(std::string(
                 R"({"name": "Ball", "position": [0, -2, 0], "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D", "Radius": 0.2}, {"type": "DistanceJoint2D", "ConnectedAnchor": [0, 0],
         "AutoConfigureConnectedAnchor": false, "MaxDistanceOnly": )") +
             (rope ? "true" : "false") + "}]}");
    EXPECT_FLOAT_EQ(j.Get<DistanceJoint2D>("Ball")->Distance, 2.0f) << "measured when made";
    // The throw points straight at the anchor: a rod has to resist it, while a rope goes slack and
    // lets the ball come nearer.
    j.Get<Rigidbody2D>("Ball")->SetVelocity({0, 4});
    // Both start beyond the possible result, so the first step replaces them.
    float shortest = 10, longest = 0;
    for (int i = 0; i < 60; ++i) {
      j.Step();
      // The anchor is the origin, so the length of the position is the length of the joint.
      const float d = j.BodyPos("Ball").Length();
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
    EXPECT_LT(longest, 2.02f) << rope;
    if (rope)
      EXPECT_LT(shortest, 1.5f);
    else
      EXPECT_GT(shortest, 1.98f);
  }
}

TEST(DistanceJoint2D, ASpringBetweenBodiesWithoutMassStaysFinite) {
  // a kinematic handle tied to the world by a spring: no mass on either side of the joint
  Joints j(
      R"({"name": "Handle", "position": [1, 1, 0], "components": [{"type": "Rigidbody2D", "BodyType": "Kinematic"},
      {"type": "DistanceJoint2D", "AutoConfigureConnectedAnchor": false, "Frequency": 3}]},
    {"name": "Ball", "position": [1.2, 1, 0], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})");
  // A joint's effective mass is one over the sum of the inverse masses. Here that sum is zero, and
  // an unguarded division would give infinity or NaN, which could spread to other bodies.
  j.Steps(10);
  EXPECT_NEAR(j.BodyPos("Handle").x, 1.0f, 1e-5f);
  EXPECT_TRUE(std::isfinite(j.BodyPos("Ball").y)) << "nothing near it is poisoned either";
}

// Destroys or switches things at a chosen step, from inside the physics step.
class Saboteur : public Component {
 public:
  std::function<void(Saboteur&)> Act;
  // Counted down once per step: with 3, Act runs in the third call, and later calls find a
  // negative number and do nothing.
  int AtStep = 3;
  void OnPhysicsStep() override {
    if (--AtStep == 0 && Act) Act(*this);
  }
};

TEST(Joint2D, BodiesAndJointsComeAndGoAtAnyTimeWithoutDanglingPointers) {
  // two links of a chain under a fixed hook; each case does something to it inside a step
  const char* kChain =
      R"({"name": "Hook", "components": [{"type": "Rigidbody2D", "BodyType": "Static"}]},
    {"name": "Link1", "position": [0, -1, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"},
      {"type": "HingeJoint2D", "ConnectedBody": "@Hook", "Anchor": [0, 0.5]}]},
    {"name": "Link2", "position": [0, -2, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"},
      {"type": "DistanceJoint2D", "ConnectedBody": "@Link1"}]},
    {"name": "Saboteur", "components": [{"type": "Saboteur"}]})";
  struct Case {
    const char* what;
    std::function<void(Harness&)> act;
    // Link2 starts at y = -2 and stays near there while the chain holds; let go, it is below -5
    // after the 90 steps.
    bool link2Falls;
  } cases[] = {
      {"destroy the middle link", [](Harness& h) { h.Rt().Destroy(h.Find("Link1")); }, true},
      {"switch the middle link off", [](Harness& h) { h.Find("Link1")->SetActive(false); }, true},
      {"disable the middle link's body",
       [](Harness& h) { h.Get<Rigidbody2D>("Link1")->SetEnabled(false); }, true},
      {"disable the lower joint",
       [](Harness& h) { h.Get<DistanceJoint2D>("Link2")->SetEnabled(false); }, true},
      {"destroy the hook's body", [](Harness& h) { h.Rt().Destroy(h.Get<Rigidbody2D>("Hook")); },
       true},
      {"switch the middle link off and on",
       [](Harness& h) {
         // Both joints that use Link1 have to come back, its own hinge to the hook and the
         // distance joint that Link2 holds to it, or the chain would fall.
         h.Find("Link1")->SetActive(false);
         h.Find("Link1")->SetActive(true);
       },
       false},
      {"copy the chain's lower link", [](Harness& h) { h.Rt().Instantiate(*h.Find("Link2")); },
       false},
  };
  for (const Case& c : cases) {
    // A new harness for each case, since the acts destroy or disable parts of the scene.
    Harness h;
    h.Reg().Add<Saboteur>("Saboteur");
    RegisterPhysicsComponents(h.Reg());
    h.Load(std::string(R"({"objects": [)") + kChain + "]}");
    // The references captured here stay valid because the stepping ends before the harness or the
    // case goes out of scope.
    h.Get<Saboteur>("Saboteur")->Act = [&](Saboteur&) { c.act(h); };
    h.Steps(90);
    EXPECT_EQ(h.Get<Rigidbody2D>("Link2")->Position().y < -5, c.link2Falls) << c.what;
    EXPECT_TRUE(h.Errors().empty()) << c.what;
  }
}

TEST(Joint2D, ADisabledBodysCollidersStayAsStaticOnesAndComeBack) {
  Joints j(
      R"({"name": "Box", "position": [0, 5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})");
  auto* rb = j.Get<Rigidbody2D>("Box");
  rb->SetEnabled(false);
  j.Steps(30);
  // Compared exactly, because a disabled body must not be moved at all, not even by a rounding
  // error.
  EXPECT_EQ(j.Find("Box")->GetTransform().Position().y, 5.0f);
  EXPECT_NE(j.Rt().Service<PhysicsWorld>().OverlapPoint({0, 5}), nullptr)
      << "still found by hit tests";
  rb->SetEnabled(true);
  j.Steps(30);
  EXPECT_LT(j.Find("Box")->GetTransform().Position().y, 4.0f);
  // Asking at the body's new place shows that the collider follows the body again instead of
  // staying behind at y = 5.
  EXPECT_NE(j.Rt().Service<PhysicsWorld>().OverlapPoint(rb->Position()), nullptr);
}

}  // namespace
}  // namespace cj
