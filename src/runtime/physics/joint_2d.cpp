// SPDX-License-Identifier: MIT
#include "runtime/physics/joint_2d.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

Rigidbody2D* Joint2D::OwnBody() const {
  return GetObject().GetComponent<Rigidbody2D>();
}

void Joint2D::OnEnable() {
  _inWorld = true;
  _world = &Physics();
  _world->AddJoint(this);
  SyncFromComponent();
}

void Joint2D::OnDisable() {
  _inWorld = false;
  DestroyJoint();
  if (auto* world = GetRuntime().FindService<PhysicsWorld>()) world->RemoveJoint(this);
}

void Joint2D::DestroyJoint() {
  if (!_joint) return;
  b2Joint* j = _joint;
  _joint = nullptr;
  j->GetBodyA()->GetWorld()->DestroyJoint(j);
}

void Joint2D::ForgetJoint(b2Joint* joint) {
  if (joint == _joint) _joint = nullptr;
}

void Joint2D::SyncFromComponent() {
  if (!_inWorld) return;
  if (!_own) _own = OwnBody();
  Rigidbody2D* own = _own.Get();
  b2Body* a = own ? own->Body() : nullptr;
  b2Body* b = nullptr;
  if (Rigidbody2D* other = ConnectedBody.Get()) {
    b = other->Body();
  } else if (!ConnectedBody.IsDangling()) {
    b = _world->Ground();
  }
  if (!a || !b || a == b) {
    DestroyJoint();
    _builtA = _builtB = nullptr;
    return;
  }
  if (_joint && a == _builtA && b == _builtB && Anchor == _builtAnchor &&
      ConnectedAnchor == _builtConnectedAnchor && EnableCollision == _builtCollision &&
      !ShapeChanged()) {
    Tune(_joint);
    return;
  }
  DestroyJoint();
  const b2Vec2 worldA = a->GetWorldPoint(ToB2(Anchor));
  if (AutoConfigureConnectedAnchor) ConnectedAnchor = FromB2(b->GetLocalPoint(worldA));
  const b2Vec2 worldB = b->GetWorldPoint(ToB2(ConnectedAnchor));
  _joint = Create(_world->World(), a, b, worldA, worldB);
  _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<JointHolder*>(this));
  _builtA = a;
  _builtB = b;
  _builtAnchor = Anchor;
  _builtConnectedAnchor = ConnectedAnchor;
  _builtCollision = EnableCollision;
  RememberShape();
  Tune(_joint);
}

}  // namespace cj
