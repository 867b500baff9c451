// SPDX-License-Identifier: MIT
#include "runtime/physics/mouse_joint_2d.hpp"

#include "runtime/physics/physics_world.hpp"

namespace cj {

MouseJoint2D::MouseJoint2D(PhysicsWorld& world, b2MouseJoint* joint)
    : _world(&world), _joint(joint) {
  _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<JointHolder*>(this));
}

MouseJoint2D::~MouseJoint2D() {
  Destroy();
  if (_world) _world->ForgetMouseJoint(this);
}

void MouseJoint2D::SetTarget(Vec2 target) {
  if (_joint) _joint->SetTarget(ToB2(target));
}

Vec2 MouseJoint2D::Target() const {
  return _joint ? FromB2(_joint->GetTarget()) : Vec2{};
}

void MouseJoint2D::Destroy() {
  if (!_joint || !_world) return;
  b2Joint* j = _joint;
  _joint = nullptr;
  _world->World().DestroyJoint(j);
}

void MouseJoint2D::ForgetJoint(b2Joint* joint) {
  if (joint == _joint) _joint = nullptr;
}

void MouseJoint2D::Orphan() {
  _joint = nullptr;
  _world = nullptr;
}

}  // namespace cj
