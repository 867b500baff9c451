// SPDX-License-Identifier: MIT
#include "rails/rails_components.hpp"

#include "rails/rail_curve.hpp"
#include "rails/slider_animator.hpp"
#include "rails/slider_component.hpp"
#include "runtime/anim/anim_components.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {

void RegisterRailsComponents(Registry& registry) {
  if (!registry.FirstRegistration(RegisterRailsComponents)) return;
  RegisterAnimComponents(registry);
  using namespace Rails;
  registry.Add<RailCurve>("RailCurve")
      .Field("Spline", &RailCurve::Spline)
      .Field("StartPoint", &RailCurve::StartPoint)
      .Field("FinishPoint", &RailCurve::FinishPoint);
  registry.Add<SliderComponent>("SliderComponent")
      .Method("PutOnRails", &SliderComponent::PutOnRails);
  registry.Add<SliderAnimator>("SliderAnimator")
      .Field("Animator", &SliderAnimator::Animator)
      .Field("SpeedScale", &SliderAnimator::SpeedScale);
}

}  // namespace cj
