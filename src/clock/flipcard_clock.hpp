#pragma once
// A digital clock of four flip cards, HH:MM on the 24-hour scale, that follows the hour
// trigger's minute event.
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class FlipcardDigit;
class HourTrigger;

class FlipcardClock : public Component {
 public:
  static constexpr int kNumCards = 4;

  // Source of the minute event.
  Ref<cj::HourTrigger> HourTrigger;
  // Tens of the hour, units of the hour, tens of the minute, units of the minute.
  std::vector<Ref<FlipcardDigit>> Digits;

  // Shows the time; a minute of 60 (a hand standing exactly at 12) is shown carried into the
  // next hour, as the dial reads it.
  void OnMinuteEvent(int hour, int minute);

  void OnCreate() override;
  // Flips to 12:34 as a show, then follows the minute event (whose first raise replaces it by
  // the start time).
  void OnStart() override;

 private:
  void Show(const int (&digits)[kNumCards]);
};

}  // namespace cj
