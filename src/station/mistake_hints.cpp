// SPDX-License-Identifier: MIT
#include "station/mistake_hints.hpp"

#include <cmath>

#include "clock/time_voice_player.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/transform.hpp"
#include "runtime/ui/localization.hpp"
#include "runtime/ui/ui_alpha.hpp"

namespace cj {

namespace {
void Activate(Object* object, bool active) {
  if (object) object->SetActive(active);
}
void Activate(UIAlpha* glow, bool active) {
  if (!glow) return;
  glow->GetObject().SetActive(active);
  glow->SetAlpha(active ? 1.0f : 0.0f);
}
}  // namespace

void MistakeHints::OnCreate() {
  Clear();
}

void MistakeHints::Clear() {
  _showing = Mistake::None;
  _pendingLine.clear();
  Activate(HourGlow.Get(), false);
  Activate(MinuteGlow.Get(), false);
  for (const Ref<Object>& halo : NumberHalos) Activate(halo.Get(), false);
  Activate(MinuteNumbers.Get(), false);
  Activate(HalfShade.Get(), false);
}

void MistakeHints::Show(Mistake mistake, const SimpleTime& asked) {
  Clear();
  if (mistake == Mistake::None) return;
  _showing = mistake;
  _shownFor = 0;
  // said once the voice is free: a tapped card says its time first
  auto say = [&](const char* line) { _pendingLine = line; };
  switch (mistake) {
    case Mistake::HandsSwapped:
      Activate(HourGlow.Get(), true);
      Activate(MinuteGlow.Get(), true);
      say("HintHandsSwapped");
      break;
    case Mistake::HourFromNearestNumber: {
      Activate(HourGlow.Get(), true);
      // the short hand lies between the hour and the next number
      const size_t hour = static_cast<size_t>(asked.Hour() - 1);
      for (size_t k : {hour, (hour + 1) % 12})
        if (k < NumberHalos.size()) Activate(NumberHalos[k].Get(), true);
      say(asked.Minute() >= 31 ? "HintNotReachedNumber" : "HintPassedNumber");
      break;
    }
    case Mistake::MinuteHandNumber:
      Activate(MinuteNumbers.Get(), true);
      say("HintMinuteNumbers");
      break;
    case Mistake::QuarterPastTo:
      if (Object* shade = HalfShade.Get()) {
        // the half the long hand belongs in: past on the right, to on the left
        shade->GetTransform().SetLocalEulerAngles({0, 0, asked.Minute() < 30 ? 0.0f : 180.0f});
        shade->SetActive(true);
      }
      say("HintQuarterPastTo");
      break;
    case Mistake::None:
      break;
  }
}

void MistakeHints::OnUpdate() {
  if (_showing == Mistake::None) return;
  _shownFor += Time().DeltaTime();
  if (TimeVoicePlayer* voice = Voice.Get();
      voice && !_pendingLine.empty() && !voice->IsSpeaking()) {
    const auto caption = GetRuntime().Service<Localization>().TryGet(_pendingLine);
    voice->SayPhrase(_pendingLine, caption ? *caption : "");
    _pendingLine.clear();
  }
  if (_shownFor >= ShowTime) return Clear();
  // the glows breathe, so that the eye goes to them
  const float alpha =
      0.75f + 0.25f * std::cos(static_cast<float>(_shownFor) * PulseSpeed * 6.2831853f);
  for (UIAlpha* glow : {HourGlow.Get(), MinuteGlow.Get()})
    if (glow && glow->GetObject().ActiveSelf()) glow->SetAlpha(alpha);
}

double MistakeHints::NextChangeIn() const {
  return _showing == Mistake::None ? FrameDue::kNever : 0;
}

}  // namespace cj
