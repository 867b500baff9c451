// SPDX-License-Identifier: MIT
#include "rails/slider_component.hpp"

#include "rails/rail_curve.hpp"
#include "rails/world.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/transform.hpp"

namespace cj::Rails {

void SliderComponent::PutOnRails() {
  RailTransformPtr position =
      World::Instance(GetRuntime()).GetClosestPosition(GetTransform().Position());
  if (!position) {
    Log().Error("{0}: PutOnRails failed", GetObject().Name());
    return;
  }
  _slider.Attach(std::move(position));
}

void SliderComponent::OnStart() {
  PutOnRails();
}

namespace {
// Grows with any change of the curve's placement in the world (its own or a parent's).
unsigned PlacementVersion(const Transform& t) {
  unsigned version = 0;
  for (const Transform* p = &t; p; p = p->ParentTransform()) version = version * 31 + p->Version();
  return version;
}
}  // namespace

void SliderComponent::OnUpdate() {
  _slider.Advance(Time().DeltaTime() * _slider.Speed());
  const RailTransformPtr& position = _slider.Transform();
  if (!position) return;
  RailCurve* curve = position->Curve.Get();
  if (!curve) return;
  auto& transform = GetTransform();
  // a standing car on standing rails is where it was put: no spline to evaluate
  const Placement now{position.get(),
                      curve,
                      position->Progress,
                      position->Orientation,
                      PlacementVersion(curve->GetTransform()),
                      transform.Version()};
  if (now == _placed) return;
  transform.SetPosition(position->WorldPosition());
  transform.SetRotation(position->WorldOrientation());
  // an object on a scaled curve is scaled alike
  transform.SetLocalScale(curve->GetTransform().LossyScale());
  _placed = now;
  _placed.OwnVersion = transform.Version();
}

double SliderComponent::NextChangeIn() const {
  // rails and their curves move only when something moves them
  return _slider.Speed() == 0 ? FrameDue::kNever : 0;
}

}  // namespace cj::Rails
