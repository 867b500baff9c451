// SPDX-License-Identifier: MIT
#include "clock/hour_voice_player.hpp"

#include "clock/hour_trigger.hpp"
#include "clock/time_phrases.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/ui/localization.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void HourVoicePlayer::OnCreate() {
  const std::string path = GetObject().Path();
  if (!HourTrigger) Log().Error("{0}: HourVoicePlayer.HourTrigger is not set", path);
  if (!VoiceRoot) Log().Error("{0}: HourVoicePlayer.VoiceRoot is not set", path);
  if (!SoundPlayer) Log().Error("{0}: HourVoicePlayer.SoundPlayer is not set", path);
  LoadCurrentLanguage();
  // The callback captures this, so OnDestroy has to remove it; otherwise a later language change
  // would call into a destroyed component.
  _languageListener = GetRuntime().Service<Localization>().LanguageChanged.Add(
      this, [this] { LoadCurrentLanguage(); });
}

void HourVoicePlayer::OnDestroy() {
  if (_languageListener)
    GetRuntime().Service<Localization>().LanguageChanged.Remove(_languageListener);
}

void HourVoicePlayer::LoadCurrentLanguage() {
  if (!VoiceRoot) return;
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  for (const auto& folder : VoiceRoot->Children()) {
    const bool spoken = folder->Name() == language;
    for (AudioSource* voice : folder->GetComponentsInChildren<AudioSource>(true)) {
      if (voice->Preload) continue;  // read with the scene, kept with it
      // the pieces of spoken times are read as a time needs them (TimeVoicePlayer)
      if (spoken && TimePhrases::IsTimePiece(voice->GetObject().Name())) continue;
      if (spoken) {
        voice->LoadClip();
      } else {
        voice->UnloadClip();
      }
    }
  }
}

std::vector<std::string> HourVoicePlayer::VoiceNames(int hour) {
  switch (hour) {
    case 0:
      return {"12", "Minuit"};
    case 6:
      return {"6", "GoodMorning"};
    case 12:
      return {"12", "Midi"};
    case 18:
      return {"6", "GoodNight"};
    default: {
      // The remainder keeps the sign of the hour in C++, so 12 is added before the second one: 15
      // gives 3, and -3 gives 9. A result of 0 is spoken as 12.
      int dial = ((hour % 12) + 12) % 12;
      return {std::to_string(dial == 0 ? 12 : dial)};
    }
  }
}

void HourVoicePlayer::PlayCurrentHourVoice() {
  if (!HourTrigger) return;
  PlayVoice(HourTrigger->GetCurrentHour());
  // Drops the cuckoo's pending trigger, since the cuckoo would otherwise come out and say the same
  // hour again.
  HourTrigger->BypassCuckooForCurrentHour();
}

void HourVoicePlayer::SayCuckooHour() {
  if (!HourTrigger) return;
  PlayVoice(HourTrigger->CuckooHour());
  HourTrigger->BypassCuckooForCurrentHour();
}

void HourVoicePlayer::SayHourOnTap() {
  if (!HourTrigger) return;
  // Comes before the cuckoo check, so the number answers the tap even when the voice is left to
  // the cuckoo.
  HourTrigger->PulseCurrentHour();
  if (Cuckoo && !Cuckoo->IsInState("Idle")) return;
  PlayCurrentHourVoice();
}

void HourVoicePlayer::PlayVoice(int hour) {
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  Object* root = VoiceRoot ? VoiceRoot->FindChild(language) : nullptr;
  if (!root) {
    // a language without recordings stays silent rather than sounding the wrong language
    Log().ErrorOnce("PlayVoice: no voice folder for the language \"{0}\" under {1}", language,
                    VoiceRoot ? VoiceRoot->Path() : std::string("(no VoiceRoot)"));
    return;
  }
  if (!SoundPlayer) return;
  // never two voices at once: the new one replaces the one that is playing
  SoundPlayer->StopAllSequences();
  SoundPlayer->PlaySequence(root, VoiceNames(hour));
}

}  // namespace cj
