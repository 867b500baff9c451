// SPDX-License-Identifier: MIT
#include "runtime/core/transform.hpp"

#include "runtime/core/object.hpp"

namespace cj {

const Transform* Transform::ParentTransform() const {
  Object* p = _owner.Parent();
  return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
  const Transform* p = ParentTransform();
  return p ? p->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::Rotation() const {
  const Transform* p = ParentTransform();
  return p ? p->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::LossyScale() const {
  const Transform* p = ParentTransform();
  return p ? Vec3::Scale(p->LossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(const Vec3& p) {
  const Transform* parent = ParentTransform();
  _localPosition = parent ? parent->InverseTransformPoint(p) : p;
  Changed();
}

void Transform::SetRotation(const Quat& q) {
  const Transform* parent = ParentTransform();
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  // SetLocalRotation normalizes the result and counts the change.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * q : q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  // Scale, then rotation, then position: with scale 2, no rotation and position (1,0,0), the point
  // (3,0,0) becomes (7,0,0) in the parent's space.
  Vec3 p = _localRotation * Vec3::Scale(local, _localScale) + _localPosition;
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(p) : p;
}

namespace {
// An axis with zero scale gives 0 instead of dividing by zero: (4,6,2) by (2,0,1) gives (2,0,2).
Vec3 SafeDivide(const Vec3& v, const Vec3& s) {
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}
}  // namespace

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Transform* parent = ParentTransform();
  Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
  return SafeDivide(_localRotation.Inverse() * (p - _localPosition), _localScale);
}

Vec3 Transform::TransformVector(const Vec3& local) const {
  Vec3 v = _localRotation * Vec3::Scale(local, _localScale);
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformVector(v) : v;
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
  const Transform* parent = ParentTransform();
  Vec3 v = parent ? parent->InverseTransformVector(world) : world;
  return SafeDivide(_localRotation.Inverse() * v, _localScale);
}

}  // namespace cj
