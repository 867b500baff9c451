// SPDX-License-Identifier: MIT
#include "input/touch_faker.hpp"

#include "input/touch_keeper.hpp"
#include "runtime/core/camera.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"

namespace cj {

TouchFaker::TouchFaker() {
  _touch.FingerId = _kFakeFingerId;
  _touch.TapCount = 0;
}

Touch::Attributes TouchFaker::GetTouch(int index) {
  if (!Enabled) throw InvalidOperationError();
  if (index != 0) throw ArgumentOutOfRangeError();
  return _touch;
}

void TouchFaker::Update() {
  if (!Enabled) {
    // GetTouch throws while disabled, so the keeper releases the touch because TouchCount is 0,
    // not because of this phase.
    _touch.Phase = TouchPhase::Ended;
    return;
  }
  // Repeating Began is no new touch: the keeper restarts one only when its previous phase
  // differed.
  _touch.Phase = TouchPhase::Began;
  _touch.Position = MainCamera().WorldToScreenPoint(GetTransform().Position()).xy();
}

void TouchFaker::OnStart() {
  TouchKeeper::For(*this).AddProvider(this);
}

void TouchFaker::OnDestroy() {
  if (TouchKeeper* keeper = TouchKeeper::Instance(GetRuntime())) keeper->RemoveProvider(this);
}

}  // namespace cj
