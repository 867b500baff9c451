// SPDX-License-Identifier: MIT
#pragma once
// The settings a parent makes behind the grown-up gate, kept in the player preferences: the
// flip-card clock's 12 or 24 hours, the volume of the sound effects and of the voice, the
// station's rounds, and how a time is said (in clock words or as the digital reading). A value
// that a damaged file left unusable is logged once per read and the default is used.
#include <string>

#include "settings/settings.hpp"

namespace cj {

class ParentSettings {
 public:
  static constexpr const char* kFlipClockHours = "FlipClockHours";
  static constexpr const char* kEffectsVolume = "EffectsVolume";
  static constexpr const char* kVoiceVolume = "VoiceVolume";
  static constexpr int kDefaultVolume = Setting("EffectsVolume").Default;
  // "Set" (the child sets the clock), "Read" (the child reads it) or "Both", taking turns
  static constexpr const char* kStationRounds = "StationRounds";
  enum class Rounds { Set, Read, Both };
  // How a time is said: "quarter past three" (Clock, the default) or "three fifteen" (Digital).
  static constexpr const char* kTimeWords = "TimeWords";
  enum class TimeWording { Clock, Digital };

  ParentSettings(Prefs& prefs, Log& log) : _settings(prefs, log), _log(log) {}

  // 12 or 24: the parent's choice, else the custom of `language` (12 for EnglishUS).
  int FlipClockHours(const std::string& language) const;
  static int CustomClockHours(const std::string& language);
  void SetFlipClockHours(int hours);
  // Percent, 0 to 100, of the volume setting named `key` (kEffectsVolume or kVoiceVolume); a
  // key that is no volume of the settings table reads as the default, logged.
  int Volume(const std::string& key) const;
  void SetVolume(const std::string& key, int percent);
  Rounds StationRounds() const;
  void SetStationRounds(Rounds rounds);
  static const char* RoundsName(Rounds rounds);
  TimeWording TimeWords() const;
  void SetTimeWords(TimeWording wording);
  static const char* Name(TimeWording wording);

 private:
  const SettingRow* VolumeRow(const std::string& key) const;

  Settings _settings;
  Log& _log;
};

}  // namespace cj
