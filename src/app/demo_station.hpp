// SPDX-License-Identifier: MIT
#pragma once
// The demo's station: it reads the time the timetable asks, turns the clock's minute hand
// there (the first time of each level one hour off, to show a wrong answer), pulls the bell's
// rope, waits for the train, and so on, level by level, up to the victory and the last train.
// In a read round it waits for the clock to turn, taps a wrong card (one that is a mistake where
// there is one), lets its help show, then taps the right card.
#include "runtime/core/math.hpp"

namespace cj {

class DemoFinger;
class GameScreenTrains;
class Runtime;
class SimpleTime;

class DemoStation {
 public:
  static constexpr float kTurnSeconds = 1.2f;  // one whole turn of the minute hand
  static constexpr float kPullSeconds = 0.35f;
  static constexpr float kRestSeconds = 0.5f;  // between two gestures
  static constexpr float kTapSeconds = 0.12f;
  static constexpr float kHelpSeconds =
      2.5f;  // the help of a wrong card shows before the right tap

  // Feeds this frame's finger events (before the frame's step).
  void Feed(Runtime& runtime, float dt, DemoFinger& finger);
  // The game has shown its victory: the next arrival ends it.
  bool SawVictory() const { return _sawVictory; }

 private:
  enum class Gesture { None, Turn, Pull, Tap };

  void Decide(Runtime& runtime, GameScreenTrains& game, DemoFinger& finger);
  void StartTurn(Runtime& runtime, GameScreenTrains& game, const SimpleTime& target,
                 DemoFinger& finger);
  void StartPull(Runtime& runtime, DemoFinger& finger);
  void DecideRead(Runtime& runtime, GameScreenTrains& game, DemoFinger& finger);
  void StartTap(Runtime& runtime, Vec2 at, DemoFinger& finger);
  void Continue(Runtime& runtime, DemoFinger& finger);

  Gesture _gesture = Gesture::None;
  float _time = 0;  // seconds into the gesture, or of rest after it
  // the turn: angles of the finger about the clock's centre (degrees, 0 at 12), its distance
  float _fromAngle = 0, _toAngle = 0, _radius = 0, _turnSeconds = 0;
  Vec2 _centre;
  // the pull: where the finger took the rope
  Vec2 _pullFrom;
  bool _pullNext = false;
  int _wrongShownForLevel = 0;
  bool _wrongCardTapped = false;  // in this read round
  bool _sawVictory = false;
};

}  // namespace cj
