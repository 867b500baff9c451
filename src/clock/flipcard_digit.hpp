// SPDX-License-Identifier: MIT
#pragma once
// One card of the flip-card clock: a fixed upper and lower half and a flap that turns over
// while the card flips to a new digit. The flip is the "CardFlip" state of the animator on this
// object, whose clip calls StartFlip, FlipMiddle and EndFlip.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"
#include "runtime/render/material.hpp"

namespace cj {

class Object;
class Renderer;

class FlipcardDigit : public Component {
 public:
  static constexpr int kNumDigits = 10;

  // The fixed upper half (an object with a renderer).
  Ref<Object> CardUp;
  // The fixed lower half.
  Ref<Object> CardDown;
  // The flap that turns over during a flip; hidden at rest.
  Ref<Object> CardMiddle;
  // The upper half of each digit, 0 to 9.
  std::vector<MaterialRef> MaterialUps;
  // The lower half of each digit, 0 to 9.
  std::vector<MaterialRef> MaterialDowns;

  // Snaps a running flip to its end, then flips to `number` unless the card shows it already.
  void FlipTo(int number);
  void StartFlip();
  void FlipMiddle();
  void EndFlip();
  // The digit shown, or being flipped to.
  int TargetNumber() const { return _targetNumber; }

  void OnCreate() override;

 private:
  MaterialRef Up(int n) const;
  MaterialRef Down(int n) const;

  int _targetNumber = 0;
};

}  // namespace cj
