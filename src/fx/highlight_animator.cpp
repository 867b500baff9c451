// SPDX-License-Identifier: MIT
#include "fx/highlight_animator.hpp"

#include "runtime/core/game_time.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/materials.hpp"

namespace cj {

void HighlightAnimator::OnUpdate() {
  if (_timeout > 0) {
    // resting: the global value keeps the StartPhase it was given when the sweep ended
    _timeout -= Time().DeltaTime();
    return;
  }
  _phase += Time().DeltaTime() * Speed;
  if (_phase > EndPhase) {
    _phase = StartPhase;
    _timeout = Delay;
  }
  GetRuntime().Service<Materials>().SetGlobalFloat("_Phase", _phase);
}

FrameDue HighlightAnimator::NextFrameDue() const {
  if (_timeout > 0) return FrameDue::StillFor(_timeout);
  return RedrawRate > 0 ? FrameDue::Redraw(1.0 / RedrawRate) : FrameDue::Now();
}

}  // namespace cj
