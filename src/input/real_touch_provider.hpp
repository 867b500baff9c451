// SPDX-License-Identifier: MIT
#pragma once
// The touch screen as a touch source: the runtime's touches of this frame, unchanged.
#include "input/i_touch_provider.hpp"

namespace cj {

class InputState;

class RealTouchProvider : public ITouchProvider {
 public:
  explicit RealTouchProvider(const InputState& input) : _input(input) {}
  int TouchCount() const override;
  // An index out of range fails in the runtime's own lookup.
  Touch::Attributes GetTouch(int index) override;
  // The runtime refreshes its touches by itself.
  void Update() override {}

 private:
  const InputState& _input;
};

}  // namespace cj
