// SPDX-License-Identifier: MIT
#pragma once
// A 2D collision shape: one or more fixtures on the body of the nearest Rigidbody2D on its object
// or above it, or, without one, on a static body of its own that follows its object. The shape
// is given in the object's local space and placed by the object's world transform (it turns and
// scales with it); a change of the object's scale rebuilds it. Point queries find it on its
// object's layer; contacts follow its category and mask bits.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  // Centre of the shape in the object's local units.
  Vec2 Offset{0, 0};
  // kg per square unit; gives the mass of a dynamic body.
  float Density = 1;
  // 0 (ice) to 1 and more (rubber).
  float Friction = 0.4f;
  // 0: no bounce; 1: bounces back as fast as it came.
  float Restitution = 0;
  // A sensor is found by queries but never pushes anything.
  bool IsSensor = false;
  // The collision categories this shape is in (bits), and those it collides with.
  int CategoryBits = 0x0001;
  int MaskBits = 0xFFFF;

  // Whether the world point lies inside the shape at its body's current placement.
  bool OverlapPoint(Vec2 worldPoint) const;
  // The Rigidbody2D whose body carries this shape, or null (a static collider of its own).
  Rigidbody2D* AttachedRigidbody() const { return _attachedTo; }
  // The body that carries the shape, or null while it has none.
  b2Body* Body() const;
  const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
  uint64_t EnableOrder() const { return _enableOrder; }

  void OnEnable() override;
  void OnDisable() override;

  // --- called by the physics world and rigid bodies ---
  // Takes the shape off its body (and drops its own static body).
  void DetachFromBody();
  // Puts the shape on the right body anew (when enabled on an active object).
  void Rebuild();
  // Follows a move or rescale of the object (static bodies of its own, rescaled shapes), looked
  // for only where `placementsMayHaveChanged`; a lost body is found again either way.
  void SyncFromObject(bool placementsMayHaveChanged = true);
  // Box2D destroyed the fixture with its body.
  void ForgetFixture(b2Fixture* fixture);

 protected:
  // The shapes in body space: `toBody` maps a point of the object's local space, `radiusScale`
  // is the object's larger scale (for radii).
  struct ShapeFrame {
    const Collider2D* collider;
    b2Transform objectToWorld;  // rotation and translation of the object
    Vec3 scale;                 // the object's lossy scale
    b2Transform worldToBody;
    b2Vec2 ToBody(Vec2 local) const;
    float RadiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
  };
  virtual void MakeShapes(const ShapeFrame& frame,
                          std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

 private:
  void CreateFixtures(b2Body* body);
  Rigidbody2D* FindRigidbody() const;

  Rigidbody2D* _attachedTo = nullptr;
  b2Body* _ownBody = nullptr;
  std::vector<b2Fixture*> _fixtures;
  Vec3 _builtScale;
  // The object's placement version when the shape was last placed.
  unsigned long long _seenVersion = 0;
  uint64_t _enableOrder = 0;
  // between OnEnable and OnDisable
  bool _inWorld = false;
};

}  // namespace cj
