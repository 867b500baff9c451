// SPDX-License-Identifier: MIT
#include "rails/rail_transform.hpp"

#include "rails/rail_curve.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

RailTransform::RailTransform(RailCurve* curve, float progress, Direction orientation)
    : Curve(curve), Progress(progress), Orientation(orientation) {}

Vec3 RailTransform::WorldPosition() const {
  RailCurve* curve = Curve.Get();
  return curve ? curve->GetPositionAt(Progress) : Vec3{};
}

Quat RailTransform::WorldOrientation() const {
  RailCurve* curve = Curve.Get();
  if (!curve) return Quat::Identity();
  Vec3 d = curve->Spline.GetDirection(Progress);
  // The spline's direction points toward progress 1, so Backward looks the opposite way.
  if (Orientation == Direction::Backward) d = -d;
  Vec3 world = curve->GetTransform().TransformDirection(d.Normalized());
  return Quat::LookRotation(world, Vec3::Up());
}

Direction RailTransform::ReverseDirection(Direction direction) {
  return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

std::shared_ptr<RailTransform> RailTransform::ReverseDirection(const RailTransform& position) {
  // Progress counts from the curve's start whichever way the position faces, so 0.3 stays 0.3.
  return std::make_shared<RailTransform>(position.Curve.Get(), position.Progress,
                                         ReverseDirection(position.Orientation));
}

}  // namespace cj::Rails
