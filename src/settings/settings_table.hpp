// SPDX-License-Identifier: MIT
#pragma once
// Every key the game keeps in the player preferences (prefs.json), one row each: adding a stored
// setting is adding its row here. Names and stored forms never change, or a stored file would
// lose its values. Code names a row with Setting("Key"), which fails to compile for a key the
// table doesn't hold.
#include <climits>
#include <string_view>

#include "settings/settings_types.hpp"

namespace cj {

inline constexpr SettingRow kSettings[] = {
    TextSetting("Language", "Unknown", "shell: WelcomeScreen, the flag the child chose"),
    NumberSetting("NumStarts", 0, 0, INT_MAX,
                  "shell: MainScreen, openings of the cuckoo clock (the tutorial shows below 2)"),
    NumberChoice("FlipClockHours", "12|24", 24, 12, 24,
                 "settings: ParentSettings (absent: 12 for EnglishUS, else 24)"),
    NumberSetting("EffectsVolume", 100, 0, 100, "settings: ParentSettings, percent"),
    NumberSetting("VoiceVolume", 100, 0, 100, "settings: ParentSettings, percent"),
    NumberSetting("StationLevel", 1, 1, 100, "settings: StationProgress, the level reached"),
    NumberSetting("StationStars", 0, 0, 100,
                  "settings: StationProgress, the stars of the level in progress"),
    TextSetting("StationLastPlayed", "", "settings: StationProgress, \"2026-12-24\""),
    NumberedSetting("StationFirstTry", 7, 0, 0, 1000000,
                    "settings: StationProgress, times set right at the first try, per level"),
    NumberedSetting("StationHinted", 7, 0, 0, 1000000,
                    "settings: StationProgress, times set right after a hint, per level"),
    TextChoice("TimeWords", "Clock|Digital",
               "settings: ParentSettings, a time said in clock words or as the digital reading"),
    TextChoice("StationRounds", "Both|Set|Read",
               "settings: ParentSettings, the station's arrivals: set and read in turn, set, read"),
    NumberedSetting("StationReadFirstTry", 7, 0, 0, 1000000,
                    "settings: StationProgress, times read right at the first try, per level"),
    NumberedSetting("StationReadHinted", 7, 0, 0, 1000000,
                    "settings: StationProgress, times read right after a hint, per level"),
    // wrong answers that were a mistake in reading the clock, per level; the names are the
    // clock's (MistakeName)
    NumberedSetting("StationMistakeHandsSwapped", 7, 0, 0, 1000000, "settings: StationProgress"),
    NumberedSetting("StationMistakeHourFromNearestNumber", 7, 0, 0, 1000000,
                    "settings: StationProgress"),
    NumberedSetting("StationMistakeMinuteHandNumber", 7, 0, 0, 1000000,
                    "settings: StationProgress"),
    NumberedSetting("StationMistakeQuarterPastTo", 7, 0, 0, 1000000, "settings: StationProgress"),
    // the station's practice scores (PracticePicker): kinds of time, then mistakes
    NumberSetting("StationPracticeHour", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeHalf", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeQuarter", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeTens", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeFives", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeMinutes", 0, -4, 20, "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeHandsSwapped", 0, -4, 20,
                  "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeHourFromNearestNumber", 0, -4, 20,
                  "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeMinuteHandNumber", 0, -4, 20,
                  "settings: StationProgress, practice score"),
    NumberSetting("StationPracticeQuarterPastTo", 0, -4, 20,
                  "settings: StationProgress, practice score"),
};

// The row of `key`; a key the table doesn't hold is a compile error.
consteval const SettingRow& Setting(std::string_view key) {
  for (const SettingRow& row : kSettings)
    if (row.Key == key) return row;
  throw "not a key of the settings table";
}

// The row of `key`, or null: for a key named in a scene file.
constexpr const SettingRow* FindSetting(std::string_view key) {
  for (const SettingRow& row : kSettings)
    if (row.Key == key) return &row;
  return nullptr;
}

}  // namespace cj
