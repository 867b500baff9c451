// SPDX-License-Identifier: MIT
#pragma once
// The primary mouse button as a touch source: one touch with finger id 1234 while it is held.
#include "input/i_touch_provider.hpp"

namespace cj {

class InputState;

class MouseTouchProvider : public ITouchProvider {
 public:
  static constexpr int _kMouseFingerId = 1234;

  explicit MouseTouchProvider(const InputState& input);
  int TouchCount() const override { return _isMouseDown ? 1 : 0; }
  // Fails with an invalid-operation error while the button is up, and with an
  // argument-out-of-range error for an index other than 0.
  Touch::Attributes GetTouch(int index) override;
  // The phase is began on every frame the button is held (the keeper only tells down from
  // gone); while it is up the position keeps its last value.
  void Update() override;

 private:
  const InputState& _input;
  bool _isMouseDown = false;
  Touch::Attributes _touchAttributes;
};

}  // namespace cj
