// SPDX-License-Identifier: MIT
#pragma once
// The placement of a scene object: local position, rotation and scale relative to the parent.
#include <atomic>
#include <cstdint>

#include "runtime/core/math.hpp"

namespace cj {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : _owner(owner) {}

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    Changed();
  }
  void SetLocalRotation(const Quat& q) {
    _localRotation = q.Normalized();
    Changed();
  }
  void SetLocalScale(const Vec3& s) {
    _localScale = s;
    Changed();
  }
  // Grows with every change of the local placement, so that a follower (the physics) can tell
  // cheaply whether anything moved since it last looked.
  unsigned Version() const { return _version; }
  // Grows with every change of any transform's placement (and every change of parent): a
  // follower of many placements (the route search's measures of the rails) can tell that none
  // of them changed without visiting each.
  static std::uint64_t Epoch() { return s_epoch.load(std::memory_order_relaxed); }
  // Counts a change of placement that the setters do not see (a new parent).
  static void BumpEpoch() {
    s_epoch.store(s_epoch.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }
  Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(Quat::Euler(deg)); }

  Vec3 Position() const;
  Quat Rotation() const;
  // The product of the scales up the parent chain (rotation ignored).
  Vec3 LossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vec3& deg) { SetRotation(Quat::Euler(deg)); }

  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }

  // Local to world and back; points take position, rotation and scale, directions only rotation.
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return Rotation().Inverse() * world; }
  // Scale and rotation, no translation (a vector such as an offset).
  Vec3 TransformVector(const Vec3& local) const;
  Vec3 InverseTransformVector(const Vec3& world) const;

  void Rotate(const Vec3& eulerDeg) { SetLocalRotation(_localRotation * Quat::Euler(eulerDeg)); }
  void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }

  Object& Owner() const { return _owner; }
  const Transform* ParentTransform() const;

 private:
  Object& _owner;
  Vec3 _localPosition{};
  Quat _localRotation{};
  Vec3 _localScale = Vec3::One();
  unsigned _version = 0;
  void Changed() {
    ++_version;
    BumpEpoch();
  }
  inline static std::atomic<std::uint64_t> s_epoch{0};
};

}  // namespace cj
