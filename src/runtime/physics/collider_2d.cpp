// SPDX-License-Identifier: MIT
#include "runtime/physics/collider_2d.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/physics_world.hpp"
#include "runtime/physics/rigidbody_2d.hpp"
#include "runtime/physics/world_pose.hpp"

namespace cj {

// Scale goes in first because a b2Transform holds only rotation and translation. With scale (2,
// 1), the object at (5, 0) and the body at (4, 0), both unrotated, local (1, 0) is world (7, 0)
// and body (3, 0).
b2Vec2 Collider2D::ShapeFrame::ToBody(Vec2 local) const {
  const b2Vec2 world = b2Mul(objectToWorld, b2Vec2(local.x * scale.x, local.y * scale.y));
  return b2MulT(worldToBody, world);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : _fixtures)
    if (f->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

b2Body* Collider2D::Body() const {
  if (_ownBody) return _ownBody;
  return _attachedTo ? _attachedTo->Body() : nullptr;
}

void Collider2D::OnEnable() {
  _enableOrder = Physics().NextEnableOrder();
  _inWorld = true;
  Physics().AddCollider(this);
  Rebuild();
}

void Collider2D::OnDisable() {
  _inWorld = false;
  DetachFromBody();
  if (auto* world = GetRuntime().FindService<PhysicsWorld>()) world->RemoveCollider(this);
}

Rigidbody2D* Collider2D::FindRigidbody() const {
  for (const Object* o = &GetObject(); o; o = o->Parent())
    for (auto* rb : o->GetComponents<Rigidbody2D>())
      if (rb->Body()) return rb;
  return nullptr;
}

void Collider2D::DetachFromBody() {
  if (_attachedTo) {
    b2Body* body = _attachedTo->Body();
    for (b2Fixture* f : _fixtures) body->DestroyFixture(f);
    _fixtures.clear();
    Rigidbody2D* rb = _attachedTo;
    _attachedTo = nullptr;
    rb->Detach(this);
  }
  if (_ownBody) {
    // the fixtures go with the body
    _fixtures.clear();
    _ownBody->GetWorld()->DestroyBody(_ownBody);
    _ownBody = nullptr;
  }
}

void Collider2D::Rebuild() {
  DetachFromBody();
  if (!_inWorld || !IsActiveAndEnabled() || GetObject().IsMarkedForDestroy()) return;
  if (Rigidbody2D* rb = FindRigidbody()) {
    _attachedTo = rb;
    CreateFixtures(rb->Body());
    rb->Attach(this);
    return;
  }
  const WorldPose pose = WorldPoseOf(GetTransform());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  // PhysicsWorld::ComponentOf reads this back as a Component*, so the pointer must be converted to
  // that base before it becomes an integer.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Component*>(this));
  _ownBody = Physics().World().CreateBody(&def);
  CreateFixtures(_ownBody);
}

void Collider2D::CreateFixtures(b2Body* body) {
  const Transform& t = GetTransform();
  const WorldPose pose = WorldPoseOf(t);
  ShapeFrame frame{this, b2Transform(ToB2(pose.position), b2Rot(pose.angle)), t.LossyScale(),
                   body->GetTransform()};
  _builtScale = frame.scale;
  _seenVersion = ChainVersion(&t);
  std::vector<std::unique_ptr<b2Shape>> shapes;
  MakeShapes(frame, shapes);
  for (auto& shape : shapes) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so the unique_ptrs may free theirs when this function ends.
    def.shape = shape.get();
    def.density = Density;
    def.friction = Friction;
    def.restitution = Restitution;
    def.isSensor = IsSensor;
    // Box2D filters have 16 bits, so higher bits are dropped: 0x10001 becomes 0x0001.
    def.filter.categoryBits = static_cast<uint16>(CategoryBits);
    def.filter.maskBits = static_cast<uint16>(MaskBits);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(body->CreateFixture(&def));
  }
}

void Collider2D::SyncFromObject(bool placementsMayHaveChanged) {
  const Transform& t = GetTransform();
  if (!Body()) return Rebuild();
  if (!placementsMayHaveChanged) return;
  const unsigned long long version = ChainVersion(&t);
  if (version == _seenVersion) return;
  _seenVersion = version;
  // the body moving its own object changes neither the shape's scale nor its place on the body
  if (_attachedTo && &_attachedTo->GetObject() == &GetObject() &&
      _attachedTo->SeenVersion() == version)
    return;
  if (!(t.LossyScale() == _builtScale)) return Rebuild();
  if (!_ownBody) return;
  const WorldPose pose = WorldPoseOf(t);
  if (!(FromB2(_ownBody->GetPosition()) == pose.position) || _ownBody->GetAngle() != pose.angle)
    _ownBody->SetTransform(ToB2(pose.position), pose.angle);
}

void Collider2D::ForgetFixture(b2Fixture* fixture) {
  std::erase(_fixtures, fixture);
}

}  // namespace cj
