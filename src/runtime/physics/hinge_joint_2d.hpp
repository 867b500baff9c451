// SPDX-License-Identifier: MIT
#pragma once
// A hinge (Box2D revolute joint): the two bodies share the anchor point and turn about it, within
// limits and driven by a motor when asked. The angle is the own body's turn relative to the
// connected body (or the world), 0 where the joint was made; the motor turns the own body.
#include "runtime/physics/joint_2d.hpp"

namespace cj {

class HingeJoint2D : public Joint2D {
 public:
  bool UseLimits = false;
  // Degrees, counterclockwise.
  float LowerAngle = 0;
  float UpperAngle = 0;
  bool UseMotor = false;
  // Degrees per second, counterclockwise.
  float MotorSpeed = 0;
  // Newton-metres.
  float MaxMotorTorque = 10000;

  // Degrees, and degrees per second.
  float JointAngle() const;
  float JointSpeed() const;

 protected:
  b2Joint* Create(b2World& world, b2Body* a, b2Body* b, b2Vec2 worldAnchorA,
                  b2Vec2 worldAnchorB) override;
  void Tune(b2Joint* joint) override;

 private:
  // The fields as last set on the Box2D joint, which only Tune sets: a step whose fields are
  // these has nothing to tell the joint. Cleared when a joint is made.
  struct Tuned {
    const b2Joint* joint = nullptr;
    bool useLimits = false, useMotor = false;
    float lowerAngle = 0, upperAngle = 0, motorSpeed = 0, maxMotorTorque = 0;
    bool operator==(const Tuned&) const = default;
  };
  Tuned _tuned;
};

}  // namespace cj
