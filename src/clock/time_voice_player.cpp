// SPDX-License-Identifier: MIT
#include "clock/time_voice_player.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "clock/clock_hand_connector.hpp"
#include "clock/hour_trigger.hpp"
#include "clock/simple_time.hpp"
#include "runtime/anim/animator.hpp"
#include "runtime/audio/audio_source.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/parent_settings.hpp"
#include "sound/sound_player.hpp"

namespace cj {

void TimeVoicePlayer::OnLoad() {
  auto text = GetRuntime().Service<Assets>().ReadText(TimePhrases::kFile);
  if (!text) {
    Log().Error("TimeVoicePlayer: can't read {0}; times are said without captions",
                TimePhrases::kFile);
    return;
  }
  // The result needs no check: after a failure the table stays empty and SayTime falls back to
  // digits.
  _phrases.LoadFromText(*text, TimePhrases::kFile, Log());
}

void TimeVoicePlayer::OnCreate() {
  const std::string path = GetObject().Path();
  if (!VoiceRoot) Log().Error("{0}: TimeVoicePlayer.VoiceRoot is not set", path);
  if (!SoundPlayer) Log().Error("{0}: TimeVoicePlayer.SoundPlayer is not set", path);
  if (Caption) Caption->GetObject().SetActive(false);
}

void TimeVoicePlayer::SayTime(const SimpleTime& time) {
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  const bool clockWords =
      ParentSettings(Prefs(), Log()).TimeWords() == ParentSettings::TimeWording::Clock;
  TimePhrases::Spoken spoken;
  if (clockWords) spoken = _phrases.SayClock(language, time.Hour(), time.Minute());
  // a language without clock words still says the time, as the digital reading
  if (spoken.pieces.empty()) spoken = _phrases.SayDigital(language, time.Hour(), time.Minute());
  const std::string caption = spoken.caption.empty() ? time.ToString() : spoken.caption;
  Trace().Write(TraceCategory::Speech,
                fmt::format("{0} {1} \"{2}\"", language, time.ToString(), caption));
  Say(spoken.pieces, caption);
}

void TimeVoicePlayer::SayPhrase(const std::string& name, const std::string& caption) {
  Say({name}, caption);
}

void TimeVoicePlayer::Say(const std::vector<std::string>& pieces, const std::string& caption) {
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  Object* root = VoiceRoot ? VoiceRoot->FindChild(language) : nullptr;
  float seconds = 0;
  _lastPiece.Reset();
  if (root) {
    for (const std::string& piece : pieces) {
      Object* node = root->FindChild(piece);
      if (node && node->ChildCount() > 0) node = node->GetChild(0);
      if (AudioSource* source = node ? node->GetComponent<AudioSource>() : nullptr) {
        // a piece of a time is read when it is first said: one or three small files, where
        // reading every piece of a language with the scene would slow its opening
        source->LoadClip();
        seconds += source->ClipLength();
        _lastPiece.Reset(source);
      }
    }
    if (cj::SoundPlayer* sounds = SoundPlayer.Get()) {
      sounds->StopAllSequences();
      sounds->PlaySequence(root, pieces);
    }
  } else {
    // the caption still tells the time where a language has no recordings; said once, not at
    // every time told
    Log().ErrorOnce("SayTime: no voice folder for the language \"{0}\" under {1}", language,
                    VoiceRoot ? VoiceRoot->Path() : std::string("(no VoiceRoot)"));
  }
  ShowCaption(caption, std::max(seconds, MinCaptionTime));
}

void TimeVoicePlayer::SayShownTime() {
  if (const ClockHandConnector* clock = Clock.Get()) SayTime(clock->GetSimpleTime());
}

void TimeVoicePlayer::SayShownTimeOnTap() {
  // The number pops before the cuckoo check, so a tap is answered even when no time is said.
  if (cj::HourTrigger* hours = HourTrigger.Get()) hours->PulseCurrentHour();
  if (Cuckoo && !Cuckoo->IsInState("Idle")) return;
  SayShownTime();
}

void TimeVoicePlayer::ShowCaption(const std::string& text, float seconds) {
  // Set even without a caption renderer, so IsSpeaking works for a player that has no caption.
  _captionUntil = Time().TimeSinceStart() + seconds;
  if (TextRenderer* caption = Caption.Get()) {
    caption->SetText(text);
    caption->GetObject().SetActive(true);
  }
}

void TimeVoicePlayer::OnUpdate() {
  if (_captionUntil <= 0 || Time().TimeSinceStart() < _captionUntil) return;
  // The summed lengths leave out the gaps between pieces, so the end time can come while the last
  // one still sounds.
  if (const AudioSource* last = _lastPiece.Get(); last && last->IsPlaying()) return;
  _captionUntil = 0;
  if (TextRenderer* caption = Caption.Get()) caption->GetObject().SetActive(false);
}

double TimeVoicePlayer::NextChangeIn() const {
  if (_captionUntil <= 0) return FrameDue::kNever;
  // the caption stays until its time, then until the voice has finished
  return std::max(0.0, _captionUntil - Time().TimeSinceStart());
}

}  // namespace cj
