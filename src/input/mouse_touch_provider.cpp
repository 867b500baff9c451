// SPDX-License-Identifier: MIT
#include "input/mouse_touch_provider.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/input/input_state.hpp"

namespace cj {

// The finger id and tap count are set once here; Update changes only the position and phase.
MouseTouchProvider::MouseTouchProvider(const InputState& input) : _input(input) {
  _touchAttributes.FingerId = _kMouseFingerId;
  _touchAttributes.TapCount = 0;
}

Touch::Attributes MouseTouchProvider::GetTouch(int index) {
  // Tested before the index, so with the button up even index 5 gives the invalid-operation error.
  if (!_isMouseDown) throw InvalidOperationError();
  if (index != 0) throw ArgumentOutOfRangeError();
  return _touchAttributes;
}

void MouseTouchProvider::Update() {
  if (_input.GetMouseButton(0)) {
    _isMouseDown = true;
    _touchAttributes.Position = _input.MousePosition();
    _touchAttributes.Phase = TouchPhase::Began;
  } else {
    _isMouseDown = false;
    _touchAttributes.Phase = TouchPhase::Ended;
  }
}

}  // namespace cj
