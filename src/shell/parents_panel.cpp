// SPDX-License-Identifier: MIT
#include "shell/parents_panel.hpp"

#include <string>

#include "runtime/core/runtime.hpp"
#include "runtime/render/text_renderer.hpp"
#include "runtime/ui/localization.hpp"
#include "settings/parent_settings.hpp"
#include "shell/welcome_screen.hpp"
#include "sound/volume_group.hpp"

namespace cj {

namespace {
// The table's text for `key` with its {0} filled in.
std::string Text(const Localization& table, const std::string& key, const std::string& value = "") {
  // Only the first {0} is replaced, 3 being its length. The default empty value removes the
  // placeholder, and a text without one is returned unchanged.
  std::string text = table.Get(key);
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
}  // namespace

void ParentsPanel::OnStart() {
  WelcomeScreen::OnLanguageChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void ParentsPanel::Refresh() {
  const auto& table = GetRuntime().Service<Localization>();
  const ParentSettings settings(Prefs(), Log());
  auto show = [](const Ref<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* l = label.Get()) l->SetText(text);
  };
  show(ClockLabel, Text(table, "SettingClock",
                        std::to_string(settings.FlipClockHours(table.CurrentLanguage()))));
  show(EffectsLabel, Text(table, "SettingEffects",
                          std::to_string(settings.Volume(ParentSettings::kEffectsVolume))));
  show(VoiceLabel,
       Text(table, "SettingVoice", std::to_string(settings.Volume(ParentSettings::kVoiceVolume))));
  show(TimeWordsLabel, Text(table, settings.TimeWords() == ParentSettings::TimeWording::Clock
                                       ? "SettingTimeWordsClock"
                                       : "SettingTimeWordsDigital"));
  show(TutorialLabel, Text(table, _tutorialAsked ? "SettingTutorialDone" : "SettingTutorial"));
  show(LanguageLabel, Text(table, "SettingLanguage", table.Get("LanguageName")));
  show(RoundsLabel, Text(table, "SettingRounds",
                         table.Get(std::string("Rounds") +
                                   ParentSettings::RoundsName(settings.StationRounds()))));
}

void ParentsPanel::NextStationRounds() {
  using Rounds = ParentSettings::Rounds;
  ParentSettings settings(Prefs(), Log());
  switch (settings.StationRounds()) {
    case Rounds::Both:
      settings.SetStationRounds(Rounds::Set);
      break;
    case Rounds::Set:
      settings.SetStationRounds(Rounds::Read);
      break;
    case Rounds::Read:
      settings.SetStationRounds(Rounds::Both);
      break;
  }
  Refresh();
}

void ParentsPanel::ToggleClockHours() {
  ParentSettings settings(Prefs(), Log());
  const std::string& language = GetRuntime().Service<Localization>().CurrentLanguage();
  // Any value other than 12 turns into 12, so the button moves between the two settings.
  settings.SetFlipClockHours(settings.FlipClockHours(language) == 12 ? 24 : 12);
  Refresh();
}

void ParentsPanel::NextVolume(const char* key) {
  ParentSettings settings(Prefs(), Log());
  const int now = settings.Volume(key);
  // the next step below the current volume, round to the loudest after silence
  int next = kVolumeSteps[0];
  // The steps must stay in descending order, as the first one below the current volume is taken:
  // 100 gives 50, 70 gives 50, 50 gives 0, and 0 finds none and returns to 100.
  for (int step : kVolumeSteps)
    if (step < now) {
      next = step;
      break;
    }
  settings.SetVolume(key, next);
  Refresh();
}

void ParentsPanel::NextEffectsVolume() {
  NextVolume(ParentSettings::kEffectsVolume);
  if (VolumeGroup* effects = Effects.Get()) effects->Apply();
}

void ParentsPanel::NextVoiceVolume() {
  NextVolume(ParentSettings::kVoiceVolume);
}

void ParentsPanel::ToggleTimeWords() {
  ParentSettings settings(Prefs(), Log());
  using Wording = ParentSettings::TimeWording;
  settings.SetTimeWords(settings.TimeWords() == Wording::Clock ? Wording::Digital : Wording::Clock);
  Refresh();
}

void ParentsPanel::ShowTutorialAgain() {
  Settings(Prefs(), Log()).SetNumber(Setting("NumStarts"), 0);
  _tutorialAsked = true;
  Refresh();
}

void ParentsPanel::NextLanguage() {
  WelcomeScreen* welcome = Welcome.Get();
  if (!welcome || welcome->LanguageButtons.empty()) return;
  const std::string& current = GetRuntime().Service<Localization>().CurrentLanguage();
  const auto& entries = welcome->LanguageButtons;
  size_t next = 0;
  // The index wraps, so with three entries the last, 2, leads to 0. A current language that isn't
  // in the list leaves next at 0, the first entry.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Language == current) next = (i + 1) % entries.size();
  welcome->ChooseLanguage(entries[next].Language);
}

}  // namespace cj
