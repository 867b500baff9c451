// SPDX-License-Identifier: MIT
#pragma once
// --demo: the game plays itself through the same input a child gives. On the welcome screen a
// finger taps the cuckoo-clock button; on the clock it takes the minute hand and turns it
// forwards, lets go, waits and turns again, and after a while taps the back button. Back on the
// welcome screen it taps the train button and plays the station to its victory, whose last
// train brings it back to the welcome screen, where the demo ends.
#include <string>

#include "app/demo_finger.hpp"
#include "app/demo_station.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class Runtime;

class DemoPlayer {
 public:
  static constexpr int kFingerId = DemoFinger::kFingerId;
  static constexpr float kTurnSeconds = 8.0f;  // one whole turn of the cuckoo clock's hand
  static constexpr float kDragSeconds = 6.0f;
  static constexpr float kRestSeconds = 2.0f;
  static constexpr float kCuckooSeconds = 20.0f;  // time on the cuckoo clock before going back

  // Feeds this frame's finger events (call before the frame's step, like a script).
  void Feed(Runtime& runtime, float dt);
  // Both games are played and the demo is back on the welcome screen.
  bool Finished() const { return _finished; }

 private:
  void TurnTheClock(Runtime& runtime, float dt);
  // A tap on the button whose click calls `method`, once the screen has settled.
  void TapButton(Runtime& runtime, const std::string& method);
  void Release(Runtime& runtime);

  DemoFinger _finger;
  DemoStation _station;
  std::string _scene;
  float _sceneTime = 0;  // seconds in the current scene
  float _phaseTime = 0;  // seconds into the current drag, rest or tap
  float _angle = 0;      // the finger's angle about the clock's centre, degrees, 0 at 12
  float _radius = 0;     // world units from the centre
  bool _playedCuckoo = false;
  bool _playedStation = false;
  bool _finished = false;
};

}  // namespace cj
