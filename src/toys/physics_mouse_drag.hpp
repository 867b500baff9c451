// SPDX-License-Identifier: MIT
#pragma once
// Lets a finger grab a body of the scene's physics and pull it around: a mouse joint holds the
// body by the point the finger touched, and its target follows the finger, so the body swings
// and collides on its way instead of jumping to the finger. A short tap also sets the trigger
// "Tap" on the animation controller of the body's object. One instance serves every finger of
// the scene at once; each finger keeps its joint in its touch's UserData.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"

class b2Body;

namespace cj {

class Touch;

class PhysicsMouseDrag : public Component {
 public:
  // The joint's greatest force per kilogram of the grabbed body, so heavy and light bodies
  // follow alike.
  float ForceMultiplier = 300;
  // Collision category bits: only fixtures whose mask shares one of them can be grabbed.
  int CollisionGroup = 1;
  static constexpr const char* kTapTrigger = "Tap";

  void OnStart() override;

  void OnTouchStarted(Touch& touch);
  void OnTouchDragged(Touch& touch);
  void OnTouchEnded(Touch& touch);
  void OnTap(Touch& touch);

  // Through the main camera, depth 0.
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The first body whose fixture contains the point (static ones only when asked), or null.
  b2Body* GetBodyAtCoords(Vec2 worldPos, bool includeStatic);
};

}  // namespace cj
