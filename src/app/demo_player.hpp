#pragma once
// --demo: the game plays itself through the same input a child gives. On the welcome screen a
// finger taps the cuckoo-clock button; on the clock it takes the minute hand and turns it
// forwards, lets go, waits, and turns again.
#include "runtime/core/math.hpp"

namespace cj {

class Runtime;

class DemoPlayer {
 public:
  static constexpr int kFingerId = 77;
  static constexpr float kTurnSeconds = 8.0f;  // one whole turn of the minute hand
  static constexpr float kDragSeconds = 6.0f;
  static constexpr float kRestSeconds = 2.0f;

  // Feeds this frame's finger events (call before the frame's step, like a script).
  void Feed(Runtime& runtime, float dt);

 private:
  void Release(Runtime& runtime);

  bool _down = false;
  float _phaseTime = 0;   // seconds into the current drag or rest
  float _angle = 0;       // the finger's angle about the clock's centre, degrees, 0 at 12
  float _radius = 0;      // world units from the centre
  Vec2 _lastScreen;
};

}  // namespace cj
