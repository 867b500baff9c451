// SPDX-License-Identifier: MIT
#pragma once
// Lets a finger turn a clock hand: a touch that begins on this object's collider (on the
// Draggable layer) takes hold of the hand, and every frame until it is lifted the hand points
// from this object's position straight at the finger. With an hour hand configured, a touch
// that begins near the hour hand (close to the centre, nearer its angle than the minute hand's)
// sets the clock by hours instead: the hour hand points at the finger and the minute hand spins
// along. With TapsLeaveTheHands, a touch that came down away from the hand it takes moves that
// hand only once it is no tap (moved, or held past the tap time): a tap on the face leaves the
// hands where they are.
// When the finger lets go, the minute hand eases onto the nearest whole minute, so that
// the dial, the flip cards and the voice agree; a finger that held the hour hand lets the time
// ease onto the nearest HourHandStep instead (a whole hour, a half, ...), since a few minutes
// are too small a turn of the hour hand for a finger to set. While disabled, no finger takes or
// turns a hand.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class ClockHandConnector;
class Object;
class Touch;

class AngleSetter : public Component {
 public:
  // The hand that is turned, normally the minute hand.
  Ref<Object> Rotatee;
  // Direction in which the hand's picture points at rotation 0, degrees counterclockwise from
  // the screen's x axis (90: drawn pointing up at 12).
  float AngleOffset = 90;
  // Optional: the hour hand, drawn with the same AngleOffset. Its angle is read, never set here.
  Ref<Object> HourHand;
  // World units from the pivot within which a touch may take the hour hand.
  float HourHandReach = 0;
  // A touch that comes down away from the hand it takes moves that hand only once it is no tap.
  bool TapsLeaveTheHands = false;
  // Seconds the minute hand takes to settle on its whole minute after release; 0: no settling.
  float SettleTime = 0;
  // Minutes of the step on which the time settles after the hour hand was let go, 1 to 60.
  int HourHandStep = 1;

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

  void OnTouchStarted(Touch& touch);
  void OnTouchDragged(Touch& touch);
  void OnTouchEnded(Touch& touch);

  // Degrees between a finger and a hand within which the finger came down on the hand itself.
  static constexpr float kOnTheHand = 20.0f;
  // Degrees by which the hour hand must be nearer the finger than the minute hand to be taken.
  static constexpr float kHandsOverlap = 2.0f;

  // Whether a finger holds a hand now.
  bool Held() const { return !_holds.empty(); }

 private:
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The finger's direction from the pivot as a hand angle (degrees, counterclockwise from 12).
  float FingerAngle() const;
  ClockHandConnector* Connector() const;

  // World position of the finger at the last touch event handled.
  Vec2 _dragPosition;
  struct Hold {
    int FingerId;
    bool ByHours;    // the touch sets the clock by the hour hand
    bool Following;  // the hand points at the finger (from the start when it came down on it)
  };
  Hold* FindHold(int fingerId);
  std::vector<Hold> _holds;
  // The hour hand's angle at the last drag, to turn the time by its change.
  float _lastHourAngle = 0;
  // Settling: the clockwise turn to make and the part made (degrees), seconds gone; negative:
  // not settling.
  float _settleTurn = 0, _settleTurned = 0, _settleElapsed = -1;
};

}  // namespace cj
