// SPDX-License-Identifier: MIT
#pragma once
// A mouse joint made at run time: it pulls one point of a body towards a target, like a spring
// with a greatest force, as a finger drags a toy. The handle stays safe to use after the body is
// gone (the joint then goes with it and the handle reads as broken), and dropping the last
// handle removes the joint.
#include <box2d/box2d.h>

#include "runtime/core/math.hpp"
#include "runtime/physics/joint_holder.hpp"

namespace cj {

class PhysicsWorld;

class MouseJoint2D : public JointHolder {
 public:
  // How stiffly the grab point follows the target: Hz and damping ratio. Stiffness and damping
  // scale with the body's mass, so heavy and light bodies follow alike.
  static constexpr float kFrequency = 5.0f;
  static constexpr float kDampingRatio = 0.7f;

  MouseJoint2D(PhysicsWorld& world, b2MouseJoint* joint);
  ~MouseJoint2D() override;
  MouseJoint2D(const MouseJoint2D&) = delete;
  MouseJoint2D& operator=(const MouseJoint2D&) = delete;

  bool IsAlive() const { return _joint != nullptr; }
  // The body held, or null once the joint is gone.
  b2Body* Body() const { return _joint ? _joint->GetBodyB() : nullptr; }
  b2MouseJoint* Joint() const { return _joint; }
  // Where the grab point is pulled, world units; wakes the body.
  void SetTarget(Vec2 target);
  Vec2 Target() const;
  float MaxForce() const { return _joint ? _joint->GetMaxForce() : 0.0f; }
  // Takes the joint out of the world now (the handle then reads as broken).
  void Destroy();

  void ForgetJoint(b2Joint* joint) override;
  // The world is going away.
  void Orphan();

 private:
  PhysicsWorld* _world;
  b2MouseJoint* _joint;
};

}  // namespace cj
