// SPDX-License-Identifier: MIT
#pragma once
// Sits on the hour hand. Each frame the clock hand connector hands it the counted hour and the
// minute hand's angle; it turns the hour hand, lights the hour number, sends the cuckoo out on a
// forward hour change, clicks, raises MinuteEvent and holds the day-and-night animation at the
// time of day.
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/event.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Animator;
class AnimatorTimeTrigger;
class SoundPlayer;

class HourTrigger : public Component {
 public:
  // (hour on the 24-hour scale, minute 0 to 60)
  using MinuteEventHandler = Event<int, int>;

  // The cuckoo (optional): takes the integer "CurrentHour" and the trigger CuckooTrigger.
  Ref<Animator> Cuckoo;
  // The twelve dial numbers; index 0 is the 12, index k the number k.
  std::vector<Ref<Animator>> HourNumbers;
  // The cuckoo's trigger name.
  std::string CuckooTrigger = "Need To Open";
  // The cuckoo's states: in at home; opening its doors (the calls are counted as it ends);
  // closing them. Any other state is a call, which a new hour ends by playing the closing
  // state; the cuckoo then comes out again for the new hour. Without a closing state a call
  // runs on, and without an opening state a new hour while it opens sends it out once more.
  std::string CuckooHomeState = "Idle";
  std::string CuckooOpeningState;
  std::string CuckooClosingState;
  // Optional: holds the state "DayCycle", whose length stands for one day from midnight.
  Ref<Animator> DayAnimator;
  // Plays "HourClick" and "MinuteClick"; required.
  Ref<cj::SoundPlayer> SoundPlayer;
  MinuteEventHandler MinuteEvent;

  // The minute hand clicks once every this many minutes.
  static constexpr int kMinuteSoundFrequency = 5;
  static constexpr int kNumHourNumbers = 12;

  // `hour` 0 to 23; `minuteAngle` the minute hand's angle in degrees counterclockwise from 12,
  // or 360 for exactly the full hour.
  void SetState(int hour, float minuteAngle);
  // 6:00 to 17:59; false before the first SetState.
  bool IsDaytime() const { return _currentHour24 >= 6 && _currentHour24 <= 17; }
  // The hour on the 24-hour scale; -1 before the first SetState.
  int GetCurrentHour() const { return _currentHour24; }
  // The whole minute that has begun, 0 to 60; -1 before the first SetState.
  int GetCurrentMinute() const { return _currentMinute; }
  // Drops a cuckoo trigger that is still pending, so the cuckoo stays in for this hour.
  void BypassCuckooForCurrentHour();
  // The hour on the 24-hour scale the cuckoo was last sent out for, which is the hour it calls;
  // the current hour when it has not been out.
  int CuckooHour() const { return _cuckooHour >= 0 ? _cuckooHour : _currentHour24; }
  // Lets the current hour's number pop, as it does when its hour begins.
  void PulseCurrentHour();

  // Reports configuration faults once, when the scene loads.
  void OnCreate() override;
  void OnStart() override;

 private:
  Animator* HourNumber(int index) const;
  void PlayClockSound(const char* name);
  // A forward hour change: the cuckoo calls `hour`, the newest hour, and never two at once.
  void SendCuckooOut(int hour);

  std::vector<Ref<AnimatorTimeTrigger>> _timeTriggers;
  int _currentHour = -1;
  int _currentHour24 = -1;
  int _currentMinute = -1;
  int _cuckooHour = -1;
};

}  // namespace cj
