// SPDX-License-Identifier: MIT
#include "input/touch.hpp"

#include <algorithm>

#include "runtime/core/errors.hpp"

namespace cj {

Touch::Touch(const Attributes& attributes)
    : _fingerId(attributes.FingerId),
      _tapCount(attributes.TapCount),
      _position(attributes.Position),
      _start(attributes.Position),
      _phase(attributes.Phase) {}

void Touch::Update(const Attributes& attributes, float deltaTime) {
  if (attributes.FingerId != _fingerId) throw ArgumentError();
  _tapCount = attributes.TapCount;
  _position = attributes.Position;
  // Moving 50 pixels out and back to 10 leaves 50, so IsTap still sees the excursion.
  _travel = std::max(_travel, (_position - _start).Length());
  _phase = attributes.Phase;
  _duration += deltaTime;
}

}  // namespace cj
