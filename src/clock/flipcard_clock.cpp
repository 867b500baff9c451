#include "clock/flipcard_clock.hpp"

#include "clock/flipcard_digit.hpp"
#include "clock/hour_trigger.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"

namespace cj {

void FlipcardClock::OnCreate() {
  const std::string path = GetObject().Path();
  if (Digits.size() != kNumCards)
    Log().Error("{0}: FlipcardClock.Digits must hold {1} entries, not {2}", path, kNumCards, Digits.size());
  if (!HourTrigger) Log().Error("{0}: FlipcardClock.HourTrigger is not set", path);
}

void FlipcardClock::Show(const int (&digits)[kNumCards]) {
  for (size_t i = 0; i < Digits.size() && i < kNumCards; ++i)
    if (Digits[i]) Digits[i]->FlipTo(digits[i]);
}

void FlipcardClock::OnStart() {
  Show({1, 2, 3, 4});
  if (HourTrigger) HourTrigger->MinuteEvent.Add(this, [this](int hour, int minute) { OnMinuteEvent(hour, minute); });
}

void FlipcardClock::OnMinuteEvent(int hour, int minute) {
  // 11:60 is 12:00 and 23:60 is 00:00
  if (minute >= 60) {
    hour = (hour + minute / 60) % 24;
    minute %= 60;
  }
  Show({hour / 10, hour % 10, minute / 10, minute % 10});
}

}  // namespace cj
