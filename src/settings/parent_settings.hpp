#pragma once
// The settings a parent makes behind the grown-up gate, kept in the player preferences: the
// flip-card clock's 12 or 24 hours, the volume of the sound effects and of the voice, and how a
// time is said (in clock words or as the digital reading). A value that a damaged file left
// unusable is logged once per read and the default is used.
#include <string>

namespace cj {

class Log;
class Prefs;

class ParentSettings {
 public:
  static constexpr const char* kFlipClockHours =
      "FlipClockHours";  // 12 or 24; absent: the language's custom
  static constexpr const char* kEffectsVolume = "EffectsVolume";  // percent, 0 to 100
  static constexpr const char* kVoiceVolume = "VoiceVolume";      // percent, 0 to 100
  static constexpr int kDefaultVolume = 100;
  static constexpr const char* kTimeWords = "TimeWords";  // "Clock" (default) or "Digital"

  // How a time is said: "quarter past three" or "three fifteen".
  enum class TimeWording { Clock, Digital };

  ParentSettings(Prefs& prefs, Log& log) : _prefs(prefs), _log(log) {}

  // 12 or 24: the parent's choice, else the custom of `language` (12 for EnglishUS).
  int FlipClockHours(const std::string& language) const;
  static int CustomClockHours(const std::string& language);
  void SetFlipClockHours(int hours);
  // Percent, 0 to 100, of the setting named `key` (kEffectsVolume or kVoiceVolume).
  int Volume(const std::string& key) const;
  void SetVolume(const std::string& key, int percent);
  TimeWording TimeWords() const;
  void SetTimeWords(TimeWording wording);
  static const char* Name(TimeWording wording);
  // The integer under `key` if it lies in [min, max]; else `fallback`, logged when a value is
  // there. For every number a parent's or the game's record keeps in the preferences.
  int ReadInt(const std::string& key, int fallback, int min, int max) const;

 private:
  // The integer under `key` if it is one that `valid` accepts; else `fallback`, logged when a
  // value is there.
  template <class Valid>
  int Read(const std::string& key, int fallback, Valid valid) const;

  Prefs& _prefs;
  Log& _log;
};

}  // namespace cj
