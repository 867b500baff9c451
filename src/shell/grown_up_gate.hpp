// SPDX-License-Identifier: MIT
#pragma once
// Keeps a grown-ups' door shut to small fingers: the button on this object opens it only when
// held down for HoldTime seconds. A bar fills while it is held; a press let go too soon shows a
// hint (hold for three seconds) for a while.
#include "runtime/core/component.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

class UIButton;

class GrownUpGate : public Component {
 public:
  float HoldTime = 3.0f;  // seconds
  // Optional: scaled along x from 0 to 1 while the button is held.
  Ref<Object> Progress;
  // Optional: shown for HintTime seconds after a press that was let go too soon.
  Ref<Object> Hint;
  float HintTime = 3.0f;  // seconds
  // Runs once when the button has been held long enough.
  CallbackList OnPassed;

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void ShowProgress(float share);

  UIButton* _button = nullptr;
  float _held = 0;
  bool _passed = false;
  float _hintLeft = 0;
};

}  // namespace cj
