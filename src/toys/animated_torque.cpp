// SPDX-License-Identifier: MIT
#include "toys/animated_torque.hpp"

#include "runtime/core/errors.hpp"
#include "runtime/core/object.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

void AnimatedTorque::OnStart() {
  _body = GetObject().GetComponent<Rigidbody2D>();
  if (!_body)
    throw InvalidOperationError(GetObject().Path() +
                                ": AnimatedTorque needs a Rigidbody2D on its object");
}

void AnimatedTorque::OnPhysicsStep() {
  // no torque, no waking: a resting body may sleep
  if (Rigidbody2D* body = _body.Get(); body && Torque != 0) body->AddTorque(Torque);
}

double AnimatedTorque::NextChangeIn() const {
  // no torque, no push: a body at rest stays so
  return Torque != 0 && _body ? 0 : FrameDue::kNever;
}

}  // namespace cj
