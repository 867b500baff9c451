// SPDX-License-Identifier: MIT
#include "input/real_touch_provider.hpp"

#include "runtime/input/input_state.hpp"

namespace cj {

int RealTouchProvider::TouchCount() const {
  return _input.TouchCount();
}

Touch::Attributes RealTouchProvider::GetTouch(int index) {
  const RawTouch& raw = _input.GetTouch(index);
  Touch::Attributes a;
  a.FingerId = raw.FingerId;
  a.TapCount = raw.TapCount;
  a.Position = raw.Position;
  a.Phase = raw.Phase;
  return a;
}

}  // namespace cj
