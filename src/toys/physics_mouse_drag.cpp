// SPDX-License-Identifier: MIT
#include "toys/physics_mouse_drag.hpp"

#include <box2d/box2d.h>

#include <memory>

#include "input/touch_keeper.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/mouse_joint_2d.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

namespace {
// The pointer form of any_cast yields null for empty or differently typed data instead of
// throwing, so handlers can call this after the joint is gone.
MouseJoint2D* JointOf(Touch& touch) {
  auto* held = std::any_cast<std::shared_ptr<MouseJoint2D>>(&touch.UserData);
  return held ? held->get() : nullptr;
}
}  // namespace

void PhysicsMouseDrag::OnStart() {
  TouchKeeper::Listen(*this, [this](Touch& t) { OnTouchStarted(t); });
}

Vec2 PhysicsMouseDrag::ScreenToWorld(Vec2 screen) const {
  return MainCamera().ScreenToWorldPoint(Vec3(screen.x, screen.y, 0)).xy();
}

b2Body* PhysicsMouseDrag::GetBodyAtCoords(Vec2 worldPos, bool includeStatic) {
  PhysicsWorld& physics = Physics();
  // Brings the physics world up to date with the objects before the query, which would otherwise
  // test old positions.
  physics.SyncFromObjects();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    bool includeStatic;
    uint16 group;
    b2Body* found = nullptr;
    // Returning true continues the query and false ends it. The box only preselects by bounds, so
    // TestPoint decides whether the shape really contains the point. With CollisionGroup 1, a
    // fixture whose mask is 2 is skipped, since 2 & 1 is 0.
    bool ReportFixture(b2Fixture* fixture) override {
      b2Body* body = fixture->GetBody();
      if (body->GetType() == b2_staticBody && !includeStatic) return true;
      if ((fixture->GetFilterData().maskBits & group) == 0) return true;
      if (!fixture->TestPoint(point)) return true;
      found = body;
      return false;
    }
  } query;
  query.point = ToB2(worldPos);
  query.includeStatic = includeStatic;
  query.group = static_cast<uint16>(CollisionGroup);
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(0.001f, 0.001f);
  box.upperBound = query.point + b2Vec2(0.001f, 0.001f);
  physics.World().QueryAABB(&query, box);
  return query.found;
}

void PhysicsMouseDrag::OnTouchStarted(Touch& touch) {
  const Vec2 worldPos = ScreenToWorld(touch.Position());
  b2Body* body = GetBodyAtCoords(worldPos, false);
  if (!body) return;
  // The force limit scales with mass: at a multiplier of 300, a 2 kg body gets at most 600.
  touch.UserData =
      Physics().CreateMouseJoint(body, worldPos, ForceMultiplier * body->GetMass(), true);
  touch.OnDrag.Add(this, [this](Touch& t) { OnTouchDragged(t); });
  touch.OnRelease.Add(this, [this](Touch& t) { OnTouchEnded(t); });
  touch.OnTap.Add(this, [this](Touch& t) { OnTap(t); });
}

void PhysicsMouseDrag::OnTouchDragged(Touch& touch) {
  if (MouseJoint2D* joint = JointOf(touch)) joint->SetTarget(ScreenToWorld(touch.Position()));
}

void PhysicsMouseDrag::OnTouchEnded(Touch& touch) {
  // the body goes on with the speed it has
  if (MouseJoint2D* joint = JointOf(touch)) joint->Destroy();
  touch.UserData.reset();
}

// Needs the joint to find the body, so it does nothing once OnTouchEnded has cleared UserData.
void PhysicsMouseDrag::OnTap(Touch& touch) {
  MouseJoint2D* joint = JointOf(touch);
  Component* owner = joint ? PhysicsWorld::ComponentOf(joint->Body()) : nullptr;
  if (!owner) return;
  if (auto* animator = owner->GetObject().GetComponent<Animator>())
    animator->SetTrigger(kTapTrigger);
}

}  // namespace cj
