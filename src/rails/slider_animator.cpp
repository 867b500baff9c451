// SPDX-License-Identifier: MIT
#include "rails/slider_animator.hpp"

#include "rails/slider_component.hpp"
#include "runtime/core/object.hpp"

namespace cj::Rails {

void SliderAnimator::OnStart() {
  auto* component = GetObject().GetComponent<SliderComponent>();
  _slider = component ? &component->Slider() : nullptr;
}

void SliderAnimator::OnUpdate() {
  cj::Animator* animator = Animator.Get();
  if (!animator || !_slider) return;
  // negative while the slider runs backwards: the animation plays backwards
  animator->SetSpeed(_slider->Speed() * SpeedScale);
}

double SliderAnimator::NextChangeIn() const {
  return FrameDue::kNever;
}

}  // namespace cj::Rails
