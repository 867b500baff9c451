// SPDX-License-Identifier: MIT
#include "settings/parent_settings.hpp"

#include "runtime/core/log.hpp"

namespace cj {

int ParentSettings::CustomClockHours(const std::string& language) {
  return language == "EnglishUS" ? 12 : 24;
}

int ParentSettings::FlipClockHours(const std::string& language) const {
  return _settings.Number(Setting("FlipClockHours"), CustomClockHours(language));
}

void ParentSettings::SetFlipClockHours(int hours) {
  _settings.SetNumber(Setting("FlipClockHours"), hours == 12 ? 12 : 24);
}

const SettingRow* ParentSettings::VolumeRow(const std::string& key) const {
  if (key == kEffectsVolume) return &Setting("EffectsVolume");
  if (key == kVoiceVolume) return &Setting("VoiceVolume");
  _log.Error("{0} is not a volume setting", key);
  return nullptr;
}

int ParentSettings::Volume(const std::string& key) const {
  const SettingRow* row = VolumeRow(key);
  return row ? _settings.Number(*row) : kDefaultVolume;
}

const char* ParentSettings::RoundsName(Rounds rounds) {
  switch (rounds) {
    case Rounds::Set:
      return "Set";
    case Rounds::Read:
      return "Read";
    case Rounds::Both:
      return "Both";
  }
  return "Both";
}

ParentSettings::Rounds ParentSettings::StationRounds() const {
  const std::string value = _settings.Text(Setting("StationRounds"));
  for (Rounds rounds : {Rounds::Set, Rounds::Read})
    if (value == RoundsName(rounds)) return rounds;
  return Rounds::Both;
}

void ParentSettings::SetStationRounds(Rounds rounds) {
  _settings.SetText(Setting("StationRounds"), RoundsName(rounds));
}

void ParentSettings::SetVolume(const std::string& key, int percent) {
  if (const SettingRow* row = VolumeRow(key)) _settings.SetNumber(*row, percent);
}

const char* ParentSettings::Name(TimeWording wording) {
  return wording == TimeWording::Digital ? "Digital" : "Clock";
}

ParentSettings::TimeWording ParentSettings::TimeWords() const {
  return _settings.Text(Setting("TimeWords")) == Name(TimeWording::Digital) ? TimeWording::Digital
                                                                            : TimeWording::Clock;
}

void ParentSettings::SetTimeWords(TimeWording wording) {
  _settings.SetText(Setting("TimeWords"), Name(wording));
}

}  // namespace cj
