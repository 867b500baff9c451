// SPDX-License-Identifier: MIT
#include "runtime/physics/physics_world.hpp"

#include <algorithm>

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/joint_2d.hpp"
#include "runtime/physics/joint_holder.hpp"
#include "runtime/physics/mouse_joint_2d.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime), _world(ToB2(kDefaultGravity)) {
  _world.SetDestructionListener(&_destructionListener);
  b2BodyDef ground;
  _ground = _world.CreateBody(&ground);
  runtime.AddSystem(FramePhase::PhysicsStep, [this] { Step(GameTime::kPhysicsStep); });
  runtime.AddSystem(FramePhase::EndOfFrame,
                    [this] { Interpolate(_runtime.Time().PhysicsStepFraction()); });
  runtime.AddWakeSource(
      [this] { return AnyAwake() ? FrameDue::Now() : FrameDue::StillFor(FrameDue::kNever); });
}

bool PhysicsWorld::AnyAwake() const {
  for (const b2Body* b = _world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) return true;
  return false;
}

PhysicsWorld::~PhysicsWorld() {
  // handles that outlive the world must not reach into it
  for (MouseJoint2D* j : _mouseJoints) j->Orphan();
}

// Box2D calls this only for joints that go with a body, not for a direct DestroyJoint. Code that
// destroys a joint itself must therefore clear its own pointer, as Joint2D and MouseJoint2D do.
void PhysicsWorld::DestructionListener::SayGoodbye(b2Joint* joint) {
  if (auto* holder = reinterpret_cast<JointHolder*>(joint->GetUserData().pointer))
    holder->ForgetJoint(joint);
}

void PhysicsWorld::DestructionListener::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = ColliderOf(fixture)) c->ForgetFixture(fixture);
}

Vec2 PhysicsWorld::Gravity() const {
  return FromB2(_world.GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
  _world.SetGravity(ToB2(gravity));
}

// For the static body that a collider makes for itself, the component returned is that collider.
Component* PhysicsWorld::ComponentOf(const b2Body* body) {
  return body ? reinterpret_cast<Component*>(const_cast<b2Body*>(body)->GetUserData().pointer)
              : nullptr;
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
  return fixture
             ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
             : nullptr;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::InMask(const Collider2D& collider, int layerMask) {
  // Layer is a bit index: layer 8 gives 256, which matches LayerTypes::Draggable. It must lie
  // between 0 and 31, because a wider shift of a 32-bit value is undefined.
  return ((1u << static_cast<unsigned>(collider.GetObject().Layer)) &
          static_cast<unsigned>(layerMask)) != 0;
}

template <class Fn>
void PhysicsWorld::ForEachAt(Vec2 point, int layerMask, Fn&& fn) {
  SyncFromObjects();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    int mask;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* c = ColliderOf(fixture);
      // The query compares only bounding boxes, which Box2D keeps larger than the shapes, so
      // TestPoint decides. The search in hits lists a collider with several fixtures once. A chain
      // shape contains no point, so an EdgeCollider2D is not found here.
      if (c && InMask(*c, mask) && fixture->TestPoint(point) &&
          std::find(hits.begin(), hits.end(), c) == hits.end())
        hits.push_back(c);
      // True continues the query. Stopping at the first hit would leave the choice to the tree's
      // order, before the sort below.
      return true;
    }
  } query;
  query.point = ToB2(point);
  query.mask = layerMask;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(0.001f, 0.001f);
  box.upperBound = query.point + b2Vec2(0.001f, 0.001f);
  _world.QueryAABB(&query, box);
  // the tree's order is no order for content: the collider enabled first wins
  std::sort(query.hits.begin(), query.hits.end(),
            [](Collider2D* a, Collider2D* b) { return a->EnableOrder() < b->EnableOrder(); });
  fn(query.hits);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
  Collider2D* first = nullptr;
  ForEachAt(point, layerMask, [&](const std::vector<Collider2D*>& hits) {
    first = hits.empty() ? nullptr : hits[0];
  });
  return first;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> out;
  ForEachAt(point, layerMask, [&](const std::vector<Collider2D*>& hits) { out = hits; });
  return out;
}

// ---------------------------------------------------------------- joints made at run time

std::shared_ptr<MouseJoint2D> PhysicsWorld::CreateMouseJoint(b2Body* body, Vec2 worldAnchor,
                                                             float maxForce,
                                                             bool collideConnected) {
  b2MouseJointDef def;
  def.bodyA = _ground;
  def.bodyB = body;
  def.target = ToB2(worldAnchor);
  def.maxForce = maxForce;
  def.collideConnected = collideConnected;
  // The ground has no mass, so the held body's mass alone sets the spring. At 5 Hz and a damping
  // ratio of 0.7, a body of 2 kg gets a stiffness of about 1974 and a damping of about 88.
  b2LinearStiffness(def.stiffness, def.damping, MouseJoint2D::kFrequency,
                    MouseJoint2D::kDampingRatio, _ground, body);
  auto* joint = static_cast<b2MouseJoint*>(_world.CreateJoint(&def));
  auto handle = std::make_shared<MouseJoint2D>(*this, joint);
  // The list holds a raw pointer, so it does not keep the handle alive; the handle's destructor
  // takes itself out through ForgetMouseJoint.
  _mouseJoints.push_back(handle.get());
  body->SetAwake(true);
  return handle;
}

void PhysicsWorld::ForgetMouseJoint(MouseJoint2D* joint) {
  std::erase(_mouseJoints, joint);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncFromObjects() {
  _rigidbodies.Compact();
  _colliders.Compact();
  _joints.Compact();
  const bool moved = Transform::Epoch() != _syncedEpoch;
  _rigidbodies.ForEach([moved](Rigidbody2D* rb) { rb->SyncFromObject(moved); });
  _colliders.ForEach([moved](Collider2D* c) { c->SyncFromObject(moved); });
  _joints.ForEach([](Joint2D* j) { j->SyncFromComponent(); });
  _syncedEpoch = Transform::Epoch();
}

void PhysicsWorld::Step(float seconds) {
  SyncFromObjects();
  _rigidbodies.ForEach([](Rigidbody2D* rb) { rb->RememberPose(); });
  _world.Step(seconds, kVelocityIterations, kPositionIterations);
  ++_stepCount;
  const uint64_t synced = _syncedEpoch;
  _rigidbodies.ForEach([](Rigidbody2D* rb) { rb->WriteToObject(); });
  // a body that moved its object may have moved other bodies' objects below it (or colliders'):
  // the next sync looks at every placement again
  if (Transform::Epoch() != synced) _syncedEpoch = ~uint64_t{0};
}

void PhysicsWorld::Interpolate(float fraction) {
  _rigidbodies.ForEach([fraction](Rigidbody2D* rb) { rb->WriteInterpolated(fraction); });
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddRigidbody(Rigidbody2D* body) {
  _rigidbodies.Add(body);
}
void PhysicsWorld::RemoveRigidbody(Rigidbody2D* body) {
  _rigidbodies.Remove(body);
}
void PhysicsWorld::AddCollider(Collider2D* collider) {
  _colliders.Add(collider);
}
void PhysicsWorld::RemoveCollider(Collider2D* collider) {
  _colliders.Remove(collider);
}
void PhysicsWorld::AddJoint(Joint2D* joint) {
  _joints.Add(joint);
}
void PhysicsWorld::RemoveJoint(Joint2D* joint) {
  _joints.Remove(joint);
}

}  // namespace cj
