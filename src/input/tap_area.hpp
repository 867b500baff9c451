// SPDX-License-Identifier: MIT
#pragma once
// Runs OnTapped when a tap begins on a 2D collider of this object: a touch that the touch
// keeper releases as a tap (short enough), wherever it went meanwhile. A long touch that began
// here taps nothing, so the same area can also be the start of a drag (the clock face says the
// hour on a tap while the minute hand on it is turned by dragging).
#include "runtime/core/component.hpp"
#include "runtime/data/callback_list.hpp"

namespace cj {

class Touch;

class TapArea : public Component {
 public:
  // The collision layers (one bit each) whose colliders on this object count; all by default.
  int LayerMask = ~0;
  CallbackList OnTapped;

  // Taps the area from code (the keyboard's focus), as a finger's tap would.
  void Tap() { OnTapped.Invoke(GetRuntime()); }

  void OnStart() override;

 private:
  void OnTouchStarted(Touch& touch);
};

}  // namespace cj
