// SPDX-License-Identifier: MIT
#pragma once
// Turns the body of its object with a torque at every physics step; the scene's animation may
// change `Torque` over time (a track "AnimatedTorque.Torque").
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Rigidbody2D;

class AnimatedTorque : public Component {
 public:
  // Newton-metres; positive turns counterclockwise. Acts on dynamic bodies only.
  float Torque = 0;

  void OnStart() override;
  void OnPhysicsStep() override;
  double NextChangeIn() const override;

 private:
  Ref<Rigidbody2D> _body;
};

}  // namespace cj
