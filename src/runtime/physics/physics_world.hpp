// SPDX-License-Identifier: MIT
#pragma once
// The scene's 2D physics: one Box2D world, owned by this service. Everything physical in a scene
// lives in it: the rigid bodies of Rigidbody2D, the colliders (fixtures on their rigid body, or
// on a static body of their own when no Rigidbody2D is above them) and the joints. The point
// queries that hit tests use (hand dragging, tap areas, the joint dragger) are answered from the
// same fixtures, and the touch drag of the toys works on the same bodies, so there is one
// physics world, not two.
//
// Units are world units (1 unit = 1 metre), angles in the components are degrees, counter-
// clockwise. Gravity is a scene setting ("physics": {"gravity": [x, y]}), default (0, -9.81).
//
// Time: the runtime calls the fixed step (GameTime::kPhysicsStep) from its accumulator; each
// step first takes over what code or animation did to the objects (a moved object moves its
// body, a changed field reaches its body or joint), then steps the world, then writes the poses
// of the moving bodies back to their objects. At the end of the frame the drawn poses of
// interpolated bodies are set between the last two steps, so motion is smooth at any refresh
// rate.
//
// Safety: the Box2D objects belong to the components that made them; a body's destruction takes
// its fixtures and joints with it, and the components holding them are told at once, so no
// component keeps a dangling Box2D pointer, whatever is created, disabled or destroyed when.
// Nothing of ours runs while the world is locked inside b2World::Step.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/math.hpp"
#include "runtime/physics/registration_list.hpp"

namespace cj {

class Collider2D;
class Component;
class Joint2D;
class MouseJoint2D;
class Rigidbody2D;
class Runtime;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static constexpr int kAllLayers = ~0;
  static constexpr Vec2 kDefaultGravity{0, -9.81f};
  // Box2D solver iterations per step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // --- queries ---
  // The first collider (in the order they were enabled) that contains `point` and whose
  // object's layer is in `layerMask`; null when there is none. Sensors answer too.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  // Every such collider, in the same order.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);

  // --- the world ---
  b2World& World() { return _world; }
  // Whether a body moves or may (Box2D puts one to sleep once it has rested a while).
  bool AnyAwake() const;
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  // The scene component that made a body (its Rigidbody2D, or the collider of a static body of
  // its own), or null.
  static Component* ComponentOf(const b2Body* body);
  static Collider2D* ColliderOf(const b2Fixture* fixture);
  // The static body at the origin that world-anchored joints hang on.
  b2Body* Ground() { return _ground; }

  // A mouse joint made at run time (a finger's grab); see MouseJoint2D. It holds `body` by the
  // point `worldAnchor`, pulls it with at most `maxForce`, and goes away with the body.
  std::shared_ptr<MouseJoint2D> CreateMouseJoint(b2Body* body, Vec2 worldAnchor, float maxForce,
                                                 bool collideConnected = true);

  // Brings bodies and fixtures up to date with their objects and fields (queries and steps do
  // it themselves).
  void SyncFromObjects();
  // One fixed step of `seconds`: sync, step the world, write moving bodies back to objects.
  void Step(float seconds);
  // Sets the drawn pose of interpolated bodies `fraction` (0..1) of a step past the last step.
  void Interpolate(float fraction);
  // Steps taken since the world was made.
  long long StepCount() const { return _stepCount; }

  // --- called by the physics components ---
  void AddRigidbody(Rigidbody2D* body);
  void RemoveRigidbody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void AddJoint(Joint2D* joint);
  void RemoveJoint(Joint2D* joint);
  void ForgetMouseJoint(MouseJoint2D* joint);
  size_t ColliderCount() const { return _colliders.Size(); }
  size_t RigidbodyCount() const { return _rigidbodies.Size(); }
  // A rising number that orders colliders by the time they were enabled.
  uint64_t NextEnableOrder() { return ++_enableOrder; }

 private:
  class DestructionListener : public b2DestructionListener {
   public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
  };
  static bool InMask(const Collider2D& collider, int layerMask);
  template <class Fn>
  void ForEachAt(Vec2 point, int layerMask, Fn&& fn);

  Runtime& _runtime;
  b2World _world;
  b2Body* _ground = nullptr;
  DestructionListener _destructionListener;
  RegistrationList<Rigidbody2D> _rigidbodies;
  RegistrationList<Collider2D> _colliders;
  RegistrationList<Joint2D> _joints;
  std::vector<MouseJoint2D*> _mouseJoints;
  uint64_t _enableOrder = 0;
  long long _stepCount = 0;
  // Transform::Epoch() when the bodies and colliders last matched their objects: while it stands,
  // no placement changed anywhere, and a sync need not walk each object's parents to see that.
  uint64_t _syncedEpoch = ~uint64_t{0};
};

// Box2D and game vectors.
inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

}  // namespace cj
