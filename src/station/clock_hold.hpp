// SPDX-License-Identifier: MIT
#pragma once
// Holds the station clock at a time that the child is asked to read: the hands turn there by
// themselves (a short turn the child can follow), and while the clock is held a finger on it
// moves nothing: the hands wiggle and, once the finger drags, the clock says its time. A tap
// on the face says it too, through the face's own tap area.
#include "clock/simple_time.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class AngleSetter;
class ClockHandConnector;
class TimeVoicePlayer;
class Touch;

class ClockHold : public Component {
 public:
  Ref<ClockHandConnector> Clock;
  // The finger's hold on the hands; disabled while the clock is held.
  Ref<AngleSetter> Setter;
  Ref<TimeVoicePlayer> Voice;
  float MinTurnSeconds = 0.6f;   // seconds of the shortest turn
  float HourTurnSeconds = 0.4f;  // seconds more for every hour turned, up to six hours
  float WiggleSeconds = 0.4f;
  float WiggleDegrees = 2.5f;  // clockwise and back: never across a minute or round 12

  // Turns the hands to `time` the shorter way round and holds them there.
  void TurnTo(const SimpleTime& time);
  // Gives the hands back to the child's fingers.
  void Release();
  bool Held() const { return _held; }
  bool Turning() const { return _turnLeft > 0; }
  bool Wiggling() const { return _wiggleFor >= 0; }

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  void OnTouchStarted(Touch& touch);
  // Puts the hands exactly on the held time.
  void Place();

  bool _held = false;
  SimpleTime _time{12, 0};
  float _turnLeft = 0;       // seconds of the turn still to go
  float _turnPerSecond = 0;  // degrees clockwise
  float _wiggleFor = -1;     // seconds into the wiggle, negative when still
  float _wiggled = 0;        // degrees the hands stand clockwise of the held time
  int _sayOnDragOf = -1;     // the finger whose first drag says the time
};

}  // namespace cj
