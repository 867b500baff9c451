// SPDX-License-Identifier: MIT
#pragma once
// A rigid body of the scene's physics world. The colliders on its object and below it (down to
// another Rigidbody2D) are its fixtures. A dynamic body moves under gravity, forces and contacts
// and writes its pose to its object after each step; a kinematic one moves only by its velocity
// or when code or animation moves its object; a static one moves only when its object is moved.
// Moving the object of any body from code (or its parent) teleports the body there at the next
// step or query; so bodies are not nested under the objects of other moving bodies.
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/physics/world_pose.hpp"

namespace cj {

class Collider2D;

enum class BodyType2D { Static = 0, Kinematic = 1, Dynamic = 2 };

class Rigidbody2D : public Component {
 public:
  BodyType2D BodyType = BodyType2D::Dynamic;
  // Kilograms; 0 takes the mass from the colliders' densities and areas.
  float Mass = 0;
  // 1/s; slows the body down in proportion to its speed.
  float LinearDamping = 0;
  float AngularDamping = 0.05f;
  // Multiplies the world's gravity for this body.
  float GravityScale = 1;
  bool FixedRotation = false;
  // Continuous collision against other moving bodies too: for small fast bodies.
  bool Bullet = false;
  // Starts awake; false lets it start asleep until something touches it.
  bool Awake = true;
  bool AllowSleep = true;
  // The drawn pose is set between the last two physics steps (dynamic and kinematic bodies).
  bool Interpolate = true;

  // The Box2D body while the component is enabled on an active object; else null.
  b2Body* Body() const { return _body; }
  // Kilograms (0 for static and kinematic bodies, or before the body exists).
  float GetMass() const;
  Vec2 Position() const;
  // Degrees, counterclockwise.
  float Rotation() const;
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Newtons at the body's position (its origin); off the centre of mass it also turns the body.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  // Newton-metres; positive turns counterclockwise. Acts on dynamic bodies only.
  void AddTorque(float torque);
  void WakeUp();
  bool IsAwake() const { return _body && _body->IsAwake(); }
  // A world point in the body's own frame (position and rotation, no scale), and back.
  Vec2 WorldToLocal(Vec2 world) const;
  Vec2 LocalToWorld(Vec2 local) const;

  void OnEnable() override;
  void OnDisable() override;

  // --- called by the physics world and colliders ---
  void Attach(Collider2D* collider);
  void Detach(Collider2D* collider);
  // Mass from the colliders, or `Mass` when it is set.
  void UpdateMass();
  // Takes over a move of its object (the body jumps there) and changed fields; a move is looked
  // for only where `placementsMayHaveChanged`.
  void SyncFromObject(bool placementsMayHaveChanged = true);
  // Before a step: the pose the interpolation starts from.
  void RememberPose();
  // After a step: the body's pose onto its object, when it moved.
  void WriteToObject();
  // The drawn pose, `fraction` of a step past the last step.
  void WriteInterpolated(float fraction);
  // The object's placement version after the body's own last write or take-over.
  unsigned long long SeenVersion() const { return _seenVersion; }

 private:
  void WritePose(const WorldPose& pose);
  bool ObjectMovedByOthers() const;
  WorldPose BodyPose() const;

  b2Body* _body = nullptr;
  std::vector<Collider2D*> _colliders;
  WorldPose _previous, _current, _drawn;
  // The object's placement version when the body last wrote or took its pose: any other value
  // means that code or animation moved it (or a parent).
  unsigned long long _seenVersion = 0;
  // The object's world depth, kept as the body moves in x and y.
  float _depth = 0;
};

}  // namespace cj
