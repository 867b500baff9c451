// SPDX-License-Identifier: MIT
#pragma once
// Says the hour in the current language: picks the recordings for an hour from the voice
// folder of that language and plays them as one sequence. One voice at a time: a new voice
// replaces the one that is playing, and a tap while the cuckoo calls leaves the hour to the
// cuckoo, which says it when it has called. Of voices left unread at load (Preload false), it
// reads the current language's only (but for the pieces of spoken times, read when said), and on
// a change of language lets the old ones go.
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/event.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class Animator;
class HourTrigger;
class Object;
class SoundPlayer;

class HourVoicePlayer : public Component {
 public:
  // Source of the current hour.
  Ref<cj::HourTrigger> HourTrigger;
  // One child per language, named as the localisation table names it, each holding the sound
  // nodes "1" to "12", "GoodMorning", "GoodNight", "Midi" and "Minuit".
  Ref<Object> VoiceRoot;
  // Plays the voices' sequences; only voices are played as sequences on it.
  Ref<cj::SoundPlayer> SoundPlayer;
  // Optional: the cuckoo, which says the hour itself after its calls (out of its state "Idle").
  Ref<Animator> Cuckoo;

  // Says the hour trigger's current hour and keeps the cuckoo in for it.
  void PlayCurrentHourVoice();
  // Says the hour the cuckoo has just called (its clip calls this after the calls), whatever
  // the hands have done since it came out.
  void SayCuckooHour();
  // A tap on the clock face: the current hour's number pops and the hour is said, unless the
  // cuckoo is out calling it.
  void SayHourOnTap();
  // Says `hour` of the 24-hour day.
  void PlayVoice(int hour);
  // The recordings for `hour`, in order: a greeting or the word for noon or midnight follows
  // the number at 6, 18, 12 and 0.
  static std::vector<std::string> VoiceNames(int hour);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Reads the voices of the current language and lets go of the other languages' that were
  // left for it to read.
  void LoadCurrentLanguage();

  ListenerId _languageListener = 0;
};

}  // namespace cj
