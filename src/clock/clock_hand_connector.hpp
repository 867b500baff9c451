// SPDX-License-Identifier: MIT
#pragma once
// Sits on the minute hand and keeps the clock's time of day: a 24-hour hour and the minute
// hand's travel from 12, which it turns into the hand's rotation. A finger points the hand
// (PointHandAt) or turns it (TurnClockwise); whole turns across 12 count into the hour. Each
// frame it hands hour and angle to the hour trigger. A hand left standing just before 12 reaches
// the full hour after a short wait.
#include "clock/simple_time.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class HourTrigger;
class SpriteRenderer;

class ClockHandConnector : public Component {
 public:
  using SimpleTime = cj::SimpleTime;

  // The hour trigger on the hour hand; without it nothing is counted.
  Ref<cj::HourTrigger> HourHand;
  // Width of the zone just before 12 in which the full hour is reached by waiting, degrees.
  float ProximityAngle = 0;
  // How long the hand must stay in that zone, seconds.
  float ProximityTime = 0;
  // Optional dial overlay whose own material takes the hand angle as "_AngleInRad".
  Ref<SpriteRenderer> DialHighlight;

  // Sets the clock to the hour and minute of `time` (seconds are ignored); the clock then shows
  // exactly that time from the next update on.
  void SetTime(const LocalTime& time);
  // The counted time, a minute of 60 carried into the next hour.
  LocalTime GetTime() const;
  // The shown time on the dial, minute rounded to the nearest whole minute.
  SimpleTime GetSimpleTime() const { return SimpleTime(_hour, _minute); }
  // The hour counter, 0 to 23.
  int CountedHour() const { return _hour; }
  // The hand has been put where it stands on purpose (a set time, a hand settled on its minute
  // after a finger let go): the full-hour wait does not run until the hand moves again, so a
  // hand placed on minute 59 keeps showing minute 59.
  void HandPlaced();
  // Turns the minute hand clockwise by `degrees` (negative: back), counting every whole turn
  // into the hour at once, so that a turn of many hours in one frame keeps the right hour.
  void TurnClockwise(float degrees);
  // Points the minute hand at `angle` (degrees about z, as its transform turns); a move from
  // the quadrant after 12 to the one before it, or back, is read as the shorter way across 12.
  void PointHandAt(float angle);
  // Stands the hand on the whole minute nearest to it (a minute of 60 is the next hour's 0),
  // placed as HandPlaced places it.
  void SettleOnWholeMinute();
  // Degrees the minute hand has travelled clockwise from 12 in the counted hour, 0 to 360.
  float Travel() const { return _travel; }
  // The minute hand's angle about z as it is drawn.
  float HandAngle() const { return 360.0f - _travel; }

  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  // Moves the hand to `travel` and draws it there; a hand that moves is no longer placed.
  void MoveTo(float travel);

  // 0: the hour has just begun; 360: a hand pointed exactly at 12 at the end of the hour.
  float _travel = 0;
  int _hour = 13;
  int _forceHour = -1;
  int _minute = 0;
  float _proximityTime = 0;
  // The hand stands where it was put on purpose, until it moves.
  bool _placed = false;
  // A time set before the start stands; else the start takes the scene's hand angle.
  bool _timeSet = false;
};

}  // namespace cj
