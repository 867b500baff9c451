// SPDX-License-Identifier: MIT
#pragma once
// A digital clock of four flip cards that follows the hour trigger's minute event: HH:MM on the
// 24-hour scale, or on the 12-hour scale with a small AM/PM mark (no leading zero), as the
// language's custom or the parent's setting has it.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class FlipcardDigit;
class HourTrigger;
class TextRenderer;

class FlipcardClock : public Component {
 public:
  static constexpr int kNumCards = 4;

  // Source of the minute event.
  Ref<cj::HourTrigger> HourTrigger;
  // Tens of the hour, units of the hour, tens of the minute, units of the minute.
  std::vector<Ref<FlipcardDigit>> Digits;
  // Optional: the small AM/PM mark, shown on the 12-hour scale only.
  Ref<TextRenderer> DayHalfMark;

  // 12 or 24; read from the settings before the first frame.
  void SetHours(int hours);
  int Hours() const { return _hours; }

  // Shows the time; a minute of 60 (a hand standing exactly at 12) is shown carried into the
  // next hour, as the dial reads it.
  void OnMinuteEvent(int hour, int minute);

  void OnCreate() override;
  // Flips to 12:34 as a show, then follows the minute event (whose first raise replaces it by
  // the start time).
  void OnStart() override;

 private:
  void Show(const int (&digits)[kNumCards]);
  int _hours = 24;
  int _lastHour = -1, _lastMinute = -1;
};

}  // namespace cj
