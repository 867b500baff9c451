// SPDX-License-Identifier: MIT
#include "toys/relative_angle_trigger.hpp"

#include "runtime/core/math.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"

namespace cj {

float RelativeAngleTrigger::CurrentAngle() const {
  const Object* b = ObjectB.Get();
  // The 0 also arms a fired trigger again when RelaxAngle is positive.
  if (!b) return 0;
  return Quat::Angle(GetTransform().Rotation(), b->GetTransform().Rotation());
}

void RelativeAngleTrigger::OnUpdate() {
  const float angle = CurrentAngle();
  if (!_triggered && angle > TriggerAngle) {
    // Set before the event, so listeners already see IsTriggered as true.
    _triggered = true;
    OnTrigger.Invoke();
  }
  // read again: a listener may have changed it
  if (_triggered && angle < RelaxAngle) _triggered = false;
}

double RelativeAngleTrigger::NextChangeIn() const {
  // the angle it watches turns only while something turns it
  return FrameDue::kNever;
}

void RelativeAngleTrigger::Trigger() {
  OnTrigger.Invoke();
}

}  // namespace cj
