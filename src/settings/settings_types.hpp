// SPDX-License-Identifier: MIT
#pragma once
// A row of the table of stored keys (settings_table.hpp): the key's name in prefs.json, what it
// holds, its default and range, and which part of the game writes it.
#include <string_view>

namespace cj {

enum class SettingType { Number, Text };

struct SettingRow {
  std::string_view Key;  // the name in prefs.json; a numbered row appends a number
  SettingType Type = SettingType::Number;
  int Default = 0;  // Number: the value of an absent or damaged key
  int Min = 0;      // Number: the range a stored value must lie in
  int Max = 0;
  // Number: the only values allowed ("12|24"), or empty for any in [Min, Max].
  // Text: the only values allowed ("Set|Read|Both", the first is the default), or empty.
  std::string_view Values;
  std::string_view DefaultText;  // Text: the value of an absent or damaged key
  int Numbered = 0;              // above 0: keys Key1 to KeyN (one a level), not Key itself
  std::string_view Owner;        // the part of the game that writes it
};

// A number between min and max.
constexpr SettingRow NumberSetting(std::string_view key, int fallback, int min, int max,
                                   std::string_view owner) {
  return {key, SettingType::Number, fallback, min, max, {}, {}, 0, owner};
}

// One of the numbers of `values` ("12|24").
constexpr SettingRow NumberChoice(std::string_view key, std::string_view values, int fallback,
                                  int min, int max, std::string_view owner) {
  return {key, SettingType::Number, fallback, min, max, values, {}, 0, owner};
}

// A number between min and max under each of the keys key1 to key<count>.
constexpr SettingRow NumberedSetting(std::string_view key, int count, int fallback, int min,
                                     int max, std::string_view owner) {
  return {key, SettingType::Number, fallback, min, max, {}, {}, count, owner};
}

// Any text.
constexpr SettingRow TextSetting(std::string_view key, std::string_view fallback,
                                 std::string_view owner) {
  return {key, SettingType::Text, 0, 0, 0, {}, fallback, 0, owner};
}

// One of the words of `values` ("Set|Read|Both"); the first is the default.
constexpr SettingRow TextChoice(std::string_view key, std::string_view values,
                                std::string_view owner) {
  return {key, SettingType::Text, 0, 0, 0, values, values.substr(0, values.find('|')), 0, owner};
}

}  // namespace cj
