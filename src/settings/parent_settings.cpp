#include "settings/parent_settings.hpp"

#include <algorithm>
#include <climits>

#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"

namespace cj {

template <class Valid>
int ParentSettings::Read(const std::string& key, int fallback, Valid valid) const {
  if (!_prefs.HasKey(key)) return fallback;
  const int value = _prefs.GetInt(key, INT_MIN);
  if (value != INT_MIN && valid(value)) return value;
  if (value == INT_MIN)
    _log.Error("Preference {0} is not a number: \"{1}\"; using {2}", key, _prefs.GetString(key),
               fallback);
  else
    _log.Error("Preference {0} has a bad value {1}; using {2}", key, value, fallback);
  return fallback;
}

int ParentSettings::CustomClockHours(const std::string& language) {
  return language == "EnglishUS" ? 12 : 24;
}

int ParentSettings::FlipClockHours(const std::string& language) const {
  return Read(kFlipClockHours, CustomClockHours(language),
              [](int h) { return h == 12 || h == 24; });
}

void ParentSettings::SetFlipClockHours(int hours) {
  _prefs.SetInt(kFlipClockHours, hours == 12 ? 12 : 24);
}

int ParentSettings::Volume(const std::string& key) const {
  return Read(key, kDefaultVolume, [](int v) { return v >= 0 && v <= 100; });
}

int ParentSettings::ReadInt(const std::string& key, int fallback, int min, int max) const {
  return Read(key, fallback, [&](int v) { return v >= min && v <= max; });
}

void ParentSettings::SetVolume(const std::string& key, int percent) {
  _prefs.SetInt(key, std::clamp(percent, 0, 100));
}

const char* ParentSettings::Name(TimeWording wording) {
  return wording == TimeWording::Digital ? "Digital" : "Clock";
}

ParentSettings::TimeWording ParentSettings::TimeWords() const {
  if (!_prefs.HasKey(kTimeWords)) return TimeWording::Clock;
  const std::string stored = _prefs.GetString(kTimeWords);
  if (stored == Name(TimeWording::Digital)) return TimeWording::Digital;
  if (stored != Name(TimeWording::Clock))
    _log.Error("Preference {0} has a bad value \"{1}\"; using {2}", kTimeWords, stored,
               Name(TimeWording::Clock));
  return TimeWording::Clock;
}

void ParentSettings::SetTimeWords(TimeWording wording) {
  _prefs.SetString(kTimeWords, Name(wording));
}

}  // namespace cj
