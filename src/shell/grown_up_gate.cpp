// SPDX-License-Identifier: MIT
#include "shell/grown_up_gate.hpp"

#include <algorithm>

#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/ui/ui_button.hpp"

namespace cj {

void GrownUpGate::OnStart() {
  _button = GetObject().GetComponent<UIButton>();
  ShowProgress(0);
  if (Object* hint = Hint.Get()) hint->SetActive(false);
}

void GrownUpGate::ShowProgress(float share) {
  Object* bar = Progress.Get();
  if (!bar) return;
  bar->SetActive(share > 0);
  Vec3 s = bar->GetTransform().LocalScale();
  // Holding on past HoldTime keeps the bar full: 3.6 of 3 seconds gives 1.2, clamped to 1.
  bar->GetTransform().SetLocalScale({std::clamp(share, 0.0f, 1.0f), s.y, s.z});
}

void GrownUpGate::OnUpdate() {
  const float dt = Time().DeltaTime();
  if (_button && _button->IsPressed()) {
    _held += dt;
    // _passed stays set until release, so one long press runs OnPassed once.
    if (!_passed && _held >= HoldTime) {
      _passed = true;
      OnPassed.Invoke(GetRuntime());
    }
    ShowProgress(_held / HoldTime);
    _hintLeft = 0;
  } else {
    // a press let go too soon says how to open the door
    if (_held > 0 && !_passed) _hintLeft = HintTime;
    _held = 0;
    _passed = false;
    ShowProgress(0);
    if (_hintLeft > 0) _hintLeft -= dt;
  }
  if (Object* hint = Hint.Get()) hint->SetActive(_hintLeft > 0);
}

double GrownUpGate::NextChangeIn() const {
  if ((_button && _button->IsPressed()) || _held > 0) return 0;
  return _hintLeft > 0 ? _hintLeft : FrameDue::kNever;
}

}  // namespace cj
