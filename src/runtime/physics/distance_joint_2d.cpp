// SPDX-License-Identifier: MIT
#include "runtime/physics/distance_joint_2d.hpp"

#include <algorithm>

namespace cj {

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body* a, b2Body* b, b2Vec2 worldAnchorA,
                                 b2Vec2 worldAnchorB) {
  if (AutoConfigureDistance) Distance = b2Distance(worldAnchorA, worldAnchorB);
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = a->GetLocalPoint(worldAnchorA);
  def.localAnchorB = b->GetLocalPoint(worldAnchorB);
  def.length = std::max(Distance, b2_linearSlop);
  def.minLength = MinLength();
  def.maxLength = MaxLength();
  def.collideConnected = EnableCollision;
  return world.CreateJoint(&def);
}

// Box2D holds the length rigidly when its limits meet; a spring needs room on both sides, a rope
// below only.
float DistanceJoint2D::MinLength() const {
  return MaxDistanceOnly || Frequency > 0 ? b2_linearSlop : std::max(Distance, b2_linearSlop);
}
float DistanceJoint2D::MaxLength() const {
  // far, but finite: an infinite limit turns into NaN in the solver between two bodies of no mass
  constexpr float kNoLongest = 1e5f;
  return Frequency > 0 && !MaxDistanceOnly ? kNoLongest : std::max(Distance, b2_linearSlop);
}

bool DistanceJoint2D::ShapeChanged() const {
  return MaxDistanceOnly != _builtMaxOnly;
}
void DistanceJoint2D::RememberShape() {
  _builtMaxOnly = MaxDistanceOnly;
}

void DistanceJoint2D::Tune(b2Joint* joint) {
  auto* j = static_cast<b2DistanceJoint*>(joint);
  // the setters drop the joint's accumulated impulse: call them only on a change
  const float length = std::max(Distance, b2_linearSlop);
  if (j->GetLength() != length) j->SetLength(length);
  if (j->GetMinLength() != MinLength() || j->GetMaxLength() != MaxLength()) {
    // each setter clamps to the other limit: open the range first
    j->SetMinLength(b2_linearSlop);
    j->SetMaxLength(MaxLength());
    j->SetMinLength(MinLength());
  }
  float stiffness = 0, damping = 0;
  if (Frequency > 0)
    b2LinearStiffness(stiffness, damping, Frequency, DampingRatio, j->GetBodyA(), j->GetBodyB());
  if (j->GetStiffness() != stiffness) j->SetStiffness(stiffness);
  if (j->GetDamping() != damping) j->SetDamping(damping);
}

}  // namespace cj
