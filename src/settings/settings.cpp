// SPDX-License-Identifier: MIT
#include "settings/settings.hpp"

#include <algorithm>
#include <climits>
#include <string_view>

#include "runtime/core/errors.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/prefs.hpp"

namespace cj {

namespace {
// Whether `word` is one of the '|'-separated `values`.
bool OneOf(std::string_view values, std::string_view word) {
  while (true) {
    const size_t bar = values.find('|');
    if (values.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) return false;
    values.remove_prefix(bar + 1);
  }
}

// The preferences file an error line names.
std::string FileOf(const Prefs& prefs) {
  return prefs.File().empty() ? "prefs.json" : prefs.File().string();
}

bool Allowed(const SettingRow& row, int value) {
  return value >= row.Min && value <= row.Max &&
         (row.Values.empty() || OneOf(row.Values, std::to_string(value)));
}
}  // namespace

std::string SettingKey::Name() const {
  std::string name(Row.Key);
  if (Row.Numbered > 0) name += std::to_string(Number);
  return name;
}

int Settings::Number(const SettingKey& key, int fallback) const {
  return Number(key, fallback, INT_MIN, INT_MAX);
}

int Settings::Number(const SettingKey& key, int fallback, int min, int max) const {
  const std::string name = key.Name();
  if (!_prefs.HasKey(name)) return fallback;
  if (!_prefs.HoldsInt(name)) {
    _log.ErrorOnce("{0}: Preference {1} is not a number: \"{2}\"; using {3}", FileOf(_prefs), name,
                   _prefs.GetString(name), fallback);
    return fallback;
  }
  const int value = _prefs.GetInt(name);
  if (Allowed(key.Row, value) && value >= min && value <= max) return value;
  _log.ErrorOnce("{0}: Preference {1} has a bad value {2}; using {3}", FileOf(_prefs), name, value,
                 fallback);
  return fallback;
}

void Settings::SetNumber(const SettingKey& key, int value) {
  const SettingRow& row = key.Row;
  value = std::clamp(value, row.Min, row.Max);
  if (!Allowed(row, value))
    throw ArgumentError("Preference " + key.Name() + " can't be " + std::to_string(value));
  _prefs.SetInt(key.Name(), value);
}

std::string Settings::Text(const SettingKey& key, const std::string& fallback) const {
  const std::string name = key.Name();
  if (!_prefs.HasKey(name)) return fallback;
  if (_prefs.HoldsInt(name)) {
    _log.ErrorOnce("{0}: Preference {1} is not a text: {2}; using \"{3}\"", FileOf(_prefs), name,
                   _prefs.GetInt(name), fallback);
    return fallback;
  }
  std::string value = _prefs.GetString(name);
  if (key.Row.Values.empty() || OneOf(key.Row.Values, value)) return value;
  _log.ErrorOnce("{0}: Preference {1} has a bad value \"{2}\"; using \"{3}\"", FileOf(_prefs), name,
                 value, fallback);
  return fallback;
}

void Settings::SetText(const SettingKey& key, const std::string& value) {
  if (!key.Row.Values.empty() && !OneOf(key.Row.Values, value))
    throw ArgumentError("Preference " + key.Name() + " can't be \"" + value + "\"");
  _prefs.SetString(key.Name(), value);
}

bool Settings::Has(const SettingKey& key) const {
  return _prefs.HasKey(key.Name());
}

void Settings::Forget(const SettingKey& key) {
  if (key.Row.Numbered == 0 || key.Number != 0) {
    _prefs.DeleteKey(key.Name());
    return;
  }
  for (int number = 1; number <= key.Row.Numbered; ++number)
    _prefs.DeleteKey(SettingKey(key.Row, number).Name());
}

}  // namespace cj
