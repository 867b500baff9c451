// SPDX-License-Identifier: MIT
#pragma once
// The base of the joint components. A joint ties the body of the Rigidbody2D on its own object to
// `ConnectedBody`, or to a fixed point of the world when that is empty. Anchors are points in a
// body's own frame (its position and rotation, no scale); the world anchor of a world-tied joint
// is in world units. The joint is made when both bodies exist and made anew when the bodies or
// the anchors change; it goes away with either body. A connected body that was set and is
// destroyed leaves the joint broken: it does not fall back to the world.
#include <box2d/box2d.h>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/physics/joint_holder.hpp"

namespace cj {

class Rigidbody2D;

class Joint2D : public Component, public JointHolder {
 public:
  // Empty: the joint holds on to the world at ConnectedAnchor.
  Ref<Rigidbody2D> ConnectedBody;
  // On the own body.
  Vec2 Anchor{0, 0};
  // On the connected body (world units when there is none).
  Vec2 ConnectedAnchor{0, 0};
  // When the joint is made, ConnectedAnchor is set to where Anchor is then.
  bool AutoConfigureConnectedAnchor = true;
  // Whether the two bodies still collide with each other.
  bool EnableCollision = false;

  b2Joint* Joint() const { return _joint; }
  Rigidbody2D* OwnBody() const;

  void OnEnable() override;
  void OnDisable() override;
  void ForgetJoint(b2Joint* joint) override;

  // Called by the physics world before each step and query: makes, remakes or tunes the joint.
  void SyncFromComponent();

 protected:
  // A new Box2D joint between `a` and `b` with the anchors at these world points.
  virtual b2Joint* Create(b2World& world, b2Body* a, b2Body* b, b2Vec2 worldAnchorA,
                          b2Vec2 worldAnchorB) = 0;
  // Passes fields that may change while the joint lives (motor, limits, length).
  virtual void Tune(b2Joint*) {}
  // Fields whose change makes the joint anew, compared with the last build.
  virtual bool ShapeChanged() const { return false; }
  virtual void RememberShape() {}

 private:
  void DestroyJoint();
  b2Joint* _joint = nullptr;
  Ref<Rigidbody2D> _own;
  b2Body* _builtA = nullptr;
  b2Body* _builtB = nullptr;
  Vec2 _builtAnchor, _builtConnectedAnchor;
  bool _builtCollision = false;
  bool _inWorld = false;
  // the world it was enabled in, kept so that a step's sync looks no service up
  PhysicsWorld* _world = nullptr;
};

}  // namespace cj
