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
  const std::string file = _prefs.File().empty() ? "prefs.json" : _prefs.File().string();
  if (value == INT_MIN)
    _log.Error("{0}: Preference {1} is not a number: \"{2}\"; using {3}", file, key,
               _prefs.GetString(key), fallback);
  else
    _log.Error("{0}: Preference {1} has a bad value {2}; using {3}", file, key, value, fallback);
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

}  // namespace cj
