#pragma once
// Sits on the minute hand and turns its angle into a time of day: each frame it reads the hand,
// counts whole turns across 12 into a 24-hour hour, works out the minute, and hands hour and
// angle to the hour trigger. A hand left standing just before 12 reaches the full hour after a
// short wait.
#include "clock/simple_time.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/device.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class HourTrigger;
class SpriteRenderer;
class Transform;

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

  void OnStart() override;
  void OnUpdate() override;

  // SetTime stands the hand this far (degrees) into the set minute, so that rounding in the
  // angle reading can never put it back into the minute before, and so that minute 0 stands
  // just past 12 rather than on the line at which hours are counted.
  static constexpr float kSetTimeLead = 0.01f;

 private:
  float ReadHandAngle() const;

  Transform* _minuteHand = nullptr;
  float _prevMinuteAngle = 0;
  int _hour = 13;
  int _forceHour = -1;
  int _minute = 0;
  float _proximityTime = 0;
  // The angle at which the hand was placed, or negative while it is not standing there.
  float _placedAngle = -1;
};

}  // namespace cj
