// SPDX-License-Identifier: MIT
#pragma once
// A simulated finger (id 4321) at the screen point of this object, down while Enabled. Scene
// content (an animation, typically) moves the object and switches Enabled.
#include "input/i_touch_provider.hpp"
#include "runtime/core/component.hpp"

namespace cj {

class TouchFaker : public Component, public ITouchProvider {
 public:
  static constexpr int _kFakeFingerId = 4321;

  TouchFaker();

  // Whether the simulated finger is down.
  bool Enabled = false;

  int TouchCount() const override { return Enabled ? 1 : 0; }
  // Fails with an invalid-operation error while not Enabled, and with an
  // argument-out-of-range error for an index other than 0.
  Touch::Attributes GetTouch(int index) override;
  void Update() override;

  void OnStart() override;
  // Runs the same update as the keeper's poll; both give the same result in one frame.
  void OnUpdate() override { Update(); }
  double NextChangeIn() const override { return Enabled ? 0 : FrameDue::kNever; }
  void OnDestroy() override;

 private:
  Touch::Attributes _touch;
};

}  // namespace cj
