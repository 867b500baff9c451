// SPDX-License-Identifier: MIT
#pragma once
// Plays an object's animation (wheels, rods) at a rate proportional to its slider's speed.
#include "rails/i_slider.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj::Rails {

class SliderAnimator : public Component {
 public:
  // The animation controller to drive.
  Ref<cj::Animator> Animator;
  // Playback speed per rail unit per second of the slider.
  float SpeedScale = 1;

  // Takes the slider of the slider component on the same object.
  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  ISlider* _slider = nullptr;
};

}  // namespace cj::Rails
