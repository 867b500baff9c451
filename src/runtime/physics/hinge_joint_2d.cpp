// SPDX-License-Identifier: MIT
#include "runtime/physics/hinge_joint_2d.hpp"

#include <algorithm>

#include "runtime/core/math.hpp"

namespace cj {

float HingeJoint2D::JointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(Joint());
  return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(Joint());
  return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* a, b2Body* b, b2Vec2 worldAnchorA,
                              b2Vec2 worldAnchorB) {
  // Box2D measures and drives body B against body A: the own body is B, so that the motor turns
  // it and the limits bound it
  _tuned = {};  // a new joint (perhaps where the last one was) has Box2D's defaults
  b2RevoluteJointDef def;
  def.bodyA = b;
  def.bodyB = a;
  def.localAnchorA = b->GetLocalPoint(worldAnchorB);
  def.localAnchorB = a->GetLocalPoint(worldAnchorA);
  def.referenceAngle = a->GetAngle() - b->GetAngle();
  def.collideConnected = EnableCollision;
  return world.CreateJoint(&def);
}

void HingeJoint2D::Tune(b2Joint* joint) {
  const Tuned fields{joint,      UseLimits,  UseMotor,      LowerAngle,
                     UpperAngle, MotorSpeed, MaxMotorTorque};
  if (fields == _tuned) return;
  _tuned = fields;
  auto* j = static_cast<b2RevoluteJoint*>(joint);
  // Box2D's setters wake the bodies only when a value changes, so a resting hinge stays asleep
  j->EnableLimit(UseLimits);
  const float lower = std::min(LowerAngle, UpperAngle) * kDeg2Rad,
              upper = std::max(LowerAngle, UpperAngle) * kDeg2Rad;
  if (j->GetLowerLimit() != lower || j->GetUpperLimit() != upper) j->SetLimits(lower, upper);
  j->EnableMotor(UseMotor);
  j->SetMotorSpeed(MotorSpeed * kDeg2Rad);
  if (j->GetMaxMotorTorque() != MaxMotorTorque) j->SetMaxMotorTorque(MaxMotorTorque);
}

}  // namespace cj
