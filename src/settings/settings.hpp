// SPDX-License-Identifier: MIT
#pragma once
// Reads and writes the stored keys of the settings table through the player preferences. A
// value that a damaged file left unusable (a text for a number, a number out of range, a word
// not among the choices) is logged once (however often it is read) and the row's default is used
// instead.
#include <string>

#include "settings/settings_table.hpp"

namespace cj {

class Log;
class Prefs;

// A row of the table, and for a numbered row its number: {Setting("StationHinted"), 3}.
struct SettingKey {
  SettingKey(const SettingRow& row, int number = 0) : Row(row), Number(number) {}  // NOLINT
  std::string Name() const;

  const SettingRow& Row;
  int Number;
};

class Settings {
 public:
  Settings(Prefs& prefs, Log& log) : _prefs(prefs), _log(log) {}

  // The stored number if the row allows it; else `fallback` (the row's default).
  int Number(const SettingKey& key) const { return Number(key, key.Row.Default); }
  int Number(const SettingKey& key, int fallback) const;
  // The same, with the range narrowed to [min, max] for this read.
  int Number(const SettingKey& key, int fallback, int min, int max) const;
  // Kept within the row's range; a value outside its list of choices throws ArgumentError.
  void SetNumber(const SettingKey& key, int value);

  // The stored text if the row allows it; else `fallback` (the row's default).
  std::string Text(const SettingKey& key) const {
    return Text(key, std::string(key.Row.DefaultText));
  }
  std::string Text(const SettingKey& key, const std::string& fallback) const;
  // A word outside the row's choices throws ArgumentError.
  void SetText(const SettingKey& key, const std::string& value);

  bool Has(const SettingKey& key) const;
  // Deletes the key; for a numbered row without a number, every one of its keys.
  void Forget(const SettingKey& key);

 private:
  Prefs& _prefs;
  Log& _log;
};

}  // namespace cj
