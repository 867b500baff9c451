// SPDX-License-Identifier: MIT
#pragma once
// The cuckoo-clock game's screen: the clock's start time, the tutorial of the first two
// openings, and the way back to the welcome screen. The tutorial never locks a child out: the
// first real finger on the clock ends it at once and takes the hand.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"

namespace cj {

class ClockHandConnector;
class SoundPlayer;
class Touch;

class MainScreen : public Component {
 public:
  Ref<Object> Tutorial;                // the tutorial overlay, hidden in the scene
  Ref<ClockHandConnector> MinuteHand;  // the clock
  // A touch that begins on a collider of this object or of its children stops the tutorial.
  Ref<Object> ClockArea;
  // Optional: the voices, one child a language, and the player that says the tutorial's call
  // ("TurnTheHand") as it begins.
  Ref<Object> VoiceRoot;
  Ref<cj::SoundPlayer> SoundPlayer;
  static constexpr float kTutorialCallDelay = 0.8f;  // seconds: once the screen has faded in

  static constexpr int _kNumTutorials = 2;
  static constexpr const char* kTutorialTime = "12:05";

  void GoBack();
  // Hides the tutorial and lifts its simulated finger; it counts as seen.
  void StopTutorial();

  void OnStart() override;

 private:
  void OnTouchStarted(Touch& touch);
  void SayTutorialCall();
  bool OnClock(Vec2 world) const;
};

}  // namespace cj
