// SPDX-License-Identifier: MIT
#pragma once
// Sweeps a highlight over every material that reads the global shader value "_Phase": the phase
// runs up at Speed until it passes EndPhase, then stands at StartPhase for Delay seconds before
// the next sweep. The value is global, so with several animators the last one in a frame wins.
#include "runtime/core/component.hpp"

namespace cj {

class HighlightAnimator : public Component {
 public:
  float Speed = 1;        // phase units per second
  float Delay = 5;        // seconds of rest between two sweeps
  float StartPhase = -1;  // where each sweep after the first starts
  float EndPhase = 1;     // a sweep ends when the phase passes this
  // Redraws a second while it sweeps (a soft glow looks the same at a lower rate); 0: the
  // display's rate.
  float RedrawRate = 0;

  void OnUpdate() override;
  FrameDue NextFrameDue() const override;

  float Phase() const { return _phase; }

 private:
  float _phase = 0;    // the first sweep starts from 0, not from StartPhase
  float _timeout = 0;  // seconds of rest still to wait
};

}  // namespace cj
