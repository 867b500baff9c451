// SPDX-License-Identifier: MIT
#include "clock/flipcard_clock.hpp"

#include "clock/day_time_text.hpp"
#include "clock/flipcard_digit.hpp"
#include "clock/hour_trigger.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/parent_settings.hpp"

namespace cj {

void FlipcardClock::OnCreate() {
  const std::string path = GetObject().Path();
  if (Digits.size() != kNumCards)
    Log().Error("{0}: FlipcardClock.Digits must hold {1} entries, not {2}", path, kNumCards,
                Digits.size());
  if (!HourTrigger) Log().Error("{0}: FlipcardClock.HourTrigger is not set", path);
}

void FlipcardClock::Show(const int (&digits)[kNumCards]) {
  for (size_t i = 0; i < Digits.size() && i < kNumCards; ++i)
    if (Digits[i]) Digits[i]->FlipTo(digits[i]);
}

void FlipcardClock::SetHours(int hours) {
  // Values other than 12 fall back to the 24-hour scale.
  _hours = hours == 12 ? 12 : 24;
  // _lastHour is -1 until the first event, so before then only the scale is stored.
  if (_lastHour >= 0) OnMinuteEvent(_lastHour, _lastMinute);
}

void FlipcardClock::OnStart() {
  _hours = ParentSettings(Prefs(), Log())
               .FlipClockHours(GetRuntime().Service<Localization>().CurrentLanguage());
  Show({1, 2, 3, 4});
  if (HourTrigger)
    HourTrigger->MinuteEvent.Add(this,
                                 [this](int hour, int minute) { OnMinuteEvent(hour, minute); });
}

void FlipcardClock::OnMinuteEvent(int hour, int minute) {
  // 11:60 is 12:00 and 23:60 is 00:00
  if (minute >= 60) {
    hour = (hour + minute / 60) % 24;
    minute %= 60;
  }
  _lastHour = hour;
  _lastMinute = minute;
  const bool twelve = _hours == 12;
  const int shown = ShownHour(hour, _hours);
  Show({shown / 10, shown % 10, minute / 10, minute % 10});
  // on the 12-hour scale a leading zero is left out: 9:05, not 09:05
  if (!Digits.empty() && Digits[0]) Digits[0]->GetObject().SetActive(!twelve || shown >= 10);
  if (TextRenderer* mark = DayHalfMark.Get()) {
    mark->GetObject().SetActive(twelve);
    mark->SetText(hour < 12 ? "AM" : "PM");
  }
}

}  // namespace cj
