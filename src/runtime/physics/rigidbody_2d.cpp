// SPDX-License-Identifier: MIT
#include "runtime/physics/rigidbody_2d.hpp"

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/physics/collider_2d.hpp"
#include "runtime/physics/physics_world.hpp"

namespace cj {

namespace {
b2BodyType ToB2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

float Rigidbody2D::GetMass() const {
  return _body ? _body->GetMass() : 0.0f;
}
Vec2 Rigidbody2D::Position() const {
  return _body ? FromB2(_body->GetPosition()) : WorldPoseOf(GetTransform()).position;
}
float Rigidbody2D::Rotation() const {
  return (_body ? _body->GetAngle() : WorldPoseOf(GetTransform()).angle) * kRad2Deg;
}
Vec2 Rigidbody2D::Velocity() const {
  return _body ? FromB2(_body->GetLinearVelocity()) : Vec2{};
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (_body) _body->SetLinearVelocity(cj::ToB2(v));
}
float Rigidbody2D::AngularVelocity() const {
  return _body ? _body->GetAngularVelocity() * kRad2Deg : 0.0f;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (_body) _body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}
void Rigidbody2D::AddForce(Vec2 force) {
  if (_body) _body->ApplyForce(cj::ToB2(force), _body->GetPosition(), true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (_body) _body->ApplyForce(cj::ToB2(force), cj::ToB2(worldPoint), true);
}
void Rigidbody2D::AddTorque(float torque) {
  if (_body) _body->ApplyTorque(torque, true);
}
void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}
Vec2 Rigidbody2D::WorldToLocal(Vec2 world) const {
  if (_body) return FromB2(_body->GetLocalPoint(cj::ToB2(world)));
  const WorldPose p = WorldPoseOf(GetTransform());
  // b2MulT applies the inverse transform: with the object at (2, 0) turned by 90°, world (2, 1)
  // becomes local (1, 0).
  return FromB2(b2MulT(b2Transform(cj::ToB2(p.position), b2Rot(p.angle)), cj::ToB2(world)));
}
Vec2 Rigidbody2D::LocalToWorld(Vec2 local) const {
  if (_body) return FromB2(_body->GetWorldPoint(cj::ToB2(local)));
  const WorldPose p = WorldPoseOf(GetTransform());
  return FromB2(b2Mul(b2Transform(cj::ToB2(p.position), b2Rot(p.angle)), cj::ToB2(local)));
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld& world = Physics();
  const WorldPose pose = WorldPoseOf(GetTransform());
  b2BodyDef def;
  def.type = ToB2(BodyType);
  def.position = cj::ToB2(pose.position);
  def.angle = pose.angle;
  def.linearDamping = LinearDamping;
  def.angularDamping = AngularDamping;
  def.gravityScale = GravityScale;
  def.fixedRotation = FixedRotation;
  def.bullet = Bullet;
  def.awake = Awake;
  def.allowSleep = AllowSleep;
  // The cast to Component* comes before the cast to an integer, because the integer keeps no type
  // and must be turned back into that same pointer type.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Component*>(this));
  _body = world.World().CreateBody(&def);
  _previous = _current = _drawn = pose;
  _seenVersion = ChainVersion(&GetTransform());
  _depth = GetTransform().Position().z;
  world.AddRigidbody(this);
  // the colliders below now belong to this body (they were static or on a body above)
  for (Collider2D* c : GetObject().GetComponentsInChildren<Collider2D>())
    if (c->IsActiveAndEnabled()) c->Rebuild();
  UpdateMass();
}

void Rigidbody2D::OnDisable() {
  if (!_body) return;
  // A copy, because Detach erases from _colliders and would invalidate a loop running over it.
  auto colliders = _colliders;
  for (Collider2D* c : colliders) c->DetachFromBody();
  b2Body* body = _body;
  // Cleared before DestroyBody, so that UpdateMass and the getters, if reached during the
  // destruction, find no body.
  _body = nullptr;
  // its joints go with it; their holders hear of it through the destruction listener
  body->GetWorld()->DestroyBody(body);
  // colliders that stay on go to a body above, or become static ones of their own, at the next
  // step or query (not now: the whole object may be on its way out)
  if (auto* world = GetRuntime().FindService<PhysicsWorld>()) world->RemoveRigidbody(this);
}

void Rigidbody2D::Attach(Collider2D* collider) {
  // Attaching the same collider twice keeps one entry, but the mass is still worked out again.
  if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
    _colliders.push_back(collider);
  UpdateMass();
}

void Rigidbody2D::Detach(Collider2D* collider) {
  std::erase(_colliders, collider);
  UpdateMass();
}

void Rigidbody2D::UpdateMass() {
  if (!_body) return;
  // Starts from the fixtures' densities again, so an earlier override is not scaled a second time.
  // With Mass at 0 or below this result stands.
  _body->ResetMassData();
  if (Mass <= 0 || _body->GetType() != b2_dynamicBody) return;
  b2MassData md;
  _body->GetMassData(&md);
  // Inertia scales with the mass, which keeps the fixtures' mass distribution: fixtures of 2 kg
  // with inertia 0.5 and Mass 6 give 1.5. The centre of mass stays where the fixtures put it.
  md.I = md.mass > 0 ? md.I * (Mass / md.mass) : 0.0f;
  md.mass = Mass;
  _body->SetMassData(&md);
}

bool Rigidbody2D::ObjectMovedByOthers() const {
  return ChainVersion(&GetTransform()) != _seenVersion;
}

// Needs a body; callers check _body first.
WorldPose Rigidbody2D::BodyPose() const {
  return {FromB2(_body->GetPosition()), _body->GetAngle()};
}

void Rigidbody2D::SyncFromObject(bool placementsMayHaveChanged) {
  if (!_body) return;
  if (placementsMayHaveChanged && ObjectMovedByOthers()) {
    const WorldPose pose = WorldPoseOf(GetTransform());
    if (!(pose == BodyPose())) {
      _body->SetTransform(cj::ToB2(pose.position), pose.angle);
      if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
    }
    _previous = _current = _drawn = pose;
    _seenVersion = ChainVersion(&GetTransform());
    _depth = GetTransform().Position().z;
  }
  // fields that content or animation may have changed
  if (_body->GetType() != ToB2(BodyType)) {
    _body->SetType(ToB2(BodyType));
    UpdateMass();
  }
  if (_body->GetGravityScale() != GravityScale) _body->SetGravityScale(GravityScale);
  if (_body->GetLinearDamping() != LinearDamping) _body->SetLinearDamping(LinearDamping);
  if (_body->GetAngularDamping() != AngularDamping) _body->SetAngularDamping(AngularDamping);
  if (_body->IsFixedRotation() != FixedRotation) _body->SetFixedRotation(FixedRotation);
  if (_body->IsBullet() != Bullet) _body->SetBullet(Bullet);
  if (_body->IsSleepingAllowed() != AllowSleep) _body->SetSleepingAllowed(AllowSleep);
}

void Rigidbody2D::RememberPose() {
  if (_body) _previous = _current;
}

void Rigidbody2D::WriteToObject() {
  if (!_body || _body->GetType() == b2_staticBody) return;
  const WorldPose pose = BodyPose();
  // Checking _current alone is not enough: interpolation may have left the object at an in-between
  // pose, and a body that has stopped must still bring it to the final one.
  if (pose == _current && pose == _drawn) return;
  _current = pose;
  WritePose(pose);
}

void Rigidbody2D::WriteInterpolated(float fraction) {
  // An object moved by others since the last write is left alone, so that the move survives until
  // SyncFromObject takes it over.
  if (!_body || !Interpolate || _body->GetType() == b2_staticBody || ObjectMovedByOthers()) return;
  WorldPose pose;
  pose.position = _previous.position + (_current.position - _previous.position) * fraction;
  // the short way round, so that a turn across ±180° does not spin back
  float delta = std::remainder(_current.angle - _previous.angle, 2.0f * kPi);
  // From 170° to -170° delta is 20°, not -340°, so a fraction of 0.5 gives -180°, halfway along
  // the short way.
  pose.angle = _current.angle - delta * (1.0f - fraction);
  if (pose == _drawn) return;
  WritePose(pose);
}

void Rigidbody2D::WritePose(const WorldPose& pose) {
  Transform& t = GetTransform();
  t.SetPosition(Vec3(pose.position.x, pose.position.y, _depth));
  t.SetRotation(Quat(0, 0, std::sin(pose.angle * 0.5f), std::cos(pose.angle * 0.5f)));
  // Read after both setters; a version taken earlier would make this write look like a move by
  // others and teleport the body to its drawn pose.
  _seenVersion = ChainVersion(&t);
  _drawn = pose;
}

}  // namespace cj
