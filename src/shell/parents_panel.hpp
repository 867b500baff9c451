// SPDX-License-Identifier: MIT
#pragma once
// The settings behind the grown-up gate: the flip-card clock's 12 or 24 hours, the volume of the
// sound effects and of the voice, times said in clock words or as the digital reading, the
// tutorial once more, the language, and whether the station asks the child to set the clock, to
// read it, or both in turn. Each control is a button whose label shows the current value; every
// change is stored in the preferences at once.
#include "runtime/core/component.hpp"

namespace cj {

class TextRenderer;
class VolumeGroup;
class WelcomeScreen;

class ParentsPanel : public Component {
 public:
  Ref<TextRenderer> ClockLabel;
  Ref<TextRenderer> EffectsLabel;
  Ref<TextRenderer> VoiceLabel;
  Ref<TextRenderer> TutorialLabel;
  Ref<TextRenderer> LanguageLabel;
  Ref<TextRenderer> RoundsLabel;
  Ref<TextRenderer> TimeWordsLabel;
  // The scene's effects, so that a new volume is heard at once.
  Ref<VolumeGroup> Effects;
  // Picks the language as a flag would.
  Ref<WelcomeScreen> Welcome;

  // The volume steps a button goes through, percent.
  static constexpr int kVolumeSteps[] = {100, 50, 0};

  void ToggleClockHours();
  void NextEffectsVolume();
  void NextVoiceVolume();
  // Clock words ("half past three") or the digital reading ("three thirty").
  void ToggleTimeWords();
  void ShowTutorialAgain();
  void NextLanguage();
  // Both, then set only, then read only, then both again.
  void NextStationRounds();
  // Writes the current values into the labels.
  void Refresh();

  void OnStart() override;

 private:
  void NextVolume(const char* key);
  bool _tutorialAsked = false;
};

}  // namespace cj
