// SPDX-License-Identifier: MIT
#pragma once
// A distance joint: the anchors of the two bodies keep their distance, rigidly, as a spring, or
// as a rope that may go slack but never stretches.
#include "runtime/physics/joint_2d.hpp"

namespace cj {

class DistanceJoint2D : public Joint2D {
 public:
  // Units.
  float Distance = 1;
  // When the joint is made, Distance is set to the anchors' distance then.
  bool AutoConfigureDistance = true;
  // A rope: the anchors may come closer than Distance, never further apart.
  bool MaxDistanceOnly = false;
  // Hz; 0 holds the distance rigidly, more makes it a spring of that frequency.
  float Frequency = 0;
  // 0 (bouncing) to 1 (no overshoot), for a spring.
  float DampingRatio = 0.7f;

 protected:
  b2Joint* Create(b2World& world, b2Body* a, b2Body* b, b2Vec2 worldAnchorA,
                  b2Vec2 worldAnchorB) override;
  void Tune(b2Joint* joint) override;
  bool ShapeChanged() const override;
  void RememberShape() override;

 private:
  float MinLength() const;
  float MaxLength() const;
  bool _builtMaxOnly = false;
};

}  // namespace cj
