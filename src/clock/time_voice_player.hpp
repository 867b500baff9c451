// SPDX-License-Identifier: MIT
#pragma once
// Says a time in the current language, in clock words ("half past three") or as the digital
// reading ("three thirty") as the parents chose, from recordings played back to back, and shows
// what is said in a caption for as long as it plays, so that nothing is told by sound alone:
// muted, or with the voice at 0, the caption still shows for the same time.
// One voice at a time: saying a time replaces any voice that is playing.
#include <string>
#include <vector>

#include "clock/time_phrases.hpp"
#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Animator;
class AudioSource;
class ClockHandConnector;
class HourTrigger;
class Object;
class SimpleTime;
class SoundPlayer;
class TextRenderer;

class TimeVoicePlayer : public Component {
 public:
  // One child per language, holding the recordings of voices/time_phrases.json: the digital
  // pieces ("1" to "12", "Hour1" to "Hour12", "Minute1" to "Minute59") and the clock words
  // ("Clock3_30", "ClockHalfPast", ...).
  Ref<Object> VoiceRoot;
  Ref<cj::SoundPlayer> SoundPlayer;
  // Shows the text of what is said; its object is shown only while a time is said.
  Ref<TextRenderer> Caption;
  // The clock whose time a tap on its face says.
  Ref<ClockHandConnector> Clock;
  // Optional: its current hour's number pops on a tap.
  Ref<cj::HourTrigger> HourTrigger;
  // Optional: while the cuckoo is out (not in its state "Idle") a tap leaves the voice to it.
  Ref<Animator> Cuckoo;
  // Seconds a caption stays at least, for a time whose recordings are missing or very short.
  float MinCaptionTime = 1.5f;

  void SayTime(const SimpleTime& time);
  // Says the recording `name` of the current language ("WellDone") with `caption` shown.
  void SayPhrase(const std::string& name, const std::string& caption);
  // Says the time the clock shows.
  void SayShownTime();
  // A tap on the clock face: the hour's number pops and the time shown is said.
  void SayShownTimeOnTap();

  bool IsSpeaking() const { return _captionUntil > 0; }
  const TimePhrases& Phrases() const { return _phrases; }

  void OnLoad() override;
  void OnCreate() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  // Plays the recordings one after the other and shows the caption while they play.
  void Say(const std::vector<std::string>& pieces, const std::string& caption);
  void ShowCaption(const std::string& text, float seconds);

  TimePhrases _phrases;
  double _captionUntil = 0;  // game time at which the caption goes, 0 when none shows
  // The last recording of the time said: a piece starts a frame after the one before ends, so
  // the caption waits for it too.
  Ref<AudioSource> _lastPiece;
};

}  // namespace cj
