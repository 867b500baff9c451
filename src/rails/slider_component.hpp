// SPDX-License-Identifier: MIT
#pragma once
// Gives a scene object a slider: puts the object on the rails where it stands, moves the slider
// by its speed every frame and places the object (position, rotation, scale) at the slider, when
// the slider, its curve or the object moved.
#include "rails/slider.hpp"
#include "runtime/core/component.hpp"

namespace cj::Rails {

class SliderComponent : public Component {
 public:
  // Owned by the component; users hold it by reference.
  Rails::Slider& Slider() { return _slider; }
  const Rails::Slider& Slider() const { return _slider; }
  // True while the slider has no position.
  bool ErrorFlag() const { return !_slider.Transform(); }

  // Puts the slider on the closest rail position to the object (facing Forward); logs
  // "{0}: PutOnRails failed" with the object's name when no curve is near enough.
  void PutOnRails();

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  // What the object was last placed from.
  struct Placement {
    const RailTransform* Position = nullptr;
    const RailCurve* Curve = nullptr;
    float Progress = 0;
    Direction Orientation = Direction::Forward;
    unsigned CurveVersion = 0;
    unsigned OwnVersion = 0;
    bool operator==(const Placement&) const = default;
  };

  Rails::Slider _slider;
  Placement _placed;
};

}  // namespace cj::Rails
