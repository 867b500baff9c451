// SPDX-License-Identifier: MIT
#pragma once
// What the station game remembers between visits, in the player preferences: the level reached
// and the stars of the level in progress (the next visit starts there), and for each level how
// many times were set (or, in read rounds, read) right at the first try and how many after a
// hint, and how often each mistake in reading the clock was made, with the date of the last
// play, for the parents' panel; and the practice scores of the station's picker. Nothing of it
// leaves the device. The set-round counts keep the keys they had before read rounds existed, so
// older progress loads as set rounds.
#include <array>
#include <string>

#include "settings/settings.hpp"

namespace cj {

class StationProgress {
 public:
  // the levels that ask times; the eighth is the victory
  static constexpr int kLevels = Setting("StationFirstTry").Numbered;
  static constexpr int kMaxCount = Setting("StationFirstTry").Max;
  // The mistakes counted, by the names the clock gives them (MistakeName).
  static constexpr std::array<const char*, 4> kMistakes = {"HandsSwapped", "HourFromNearestNumber",
                                                           "MinuteHandNumber", "QuarterPastTo"};
  // The kinds of time of the practice scores (PracticePicker::KindName).
  static constexpr std::array<const char*, 6> kTimeKinds = {"Hour", "Half",  "Quarter",
                                                            "Tens", "Fives", "Minutes"};
  static constexpr int kMinPracticeScore = Setting("StationPracticeHour").Min;
  static constexpr int kMaxPracticeScore = Setting("StationPracticeHour").Max;

  StationProgress(Prefs& prefs, Log& log) : _settings(prefs, log) {}

  // The level to start at, first to last: the one reached, else `first`.
  int Level(int first, int last) const;
  // The stars of that level, 0 to `maxStars` - 1.
  int Stars(int maxStars) const;
  void Save(int level, int stars);

  // A time set (or read, in a read round) right on `level`: at the first try, or after a hint.
  void CountRight(int level, bool hinted, bool read = false);
  int FirstTry(int level, bool read = false) const;
  int Hinted(int level, bool read = false) const;
  // A wrong answer on `level` that was the mistake `mistake` (one of kMistakes).
  void CountMistake(int level, const std::string& mistake);
  int Mistakes(int level, const std::string& mistake) const;
  // The mistake made most often over all levels, "" when none was counted; the first of
  // kMistakes among equals.
  std::string MostFrequentMistake() const;
  // The practice score `name` (one of kTimeKinds or kMistakes), 0 when none is stored.
  int PracticeScore(const std::string& name) const;
  void SetPracticeScore(const std::string& name, int score);

  void SetLastPlayed(const std::string& date);
  // "" when the station was never played.
  std::string LastPlayed() const;

  // Forgets everything: the next visit starts at the first level.
  void Reset();

 private:
  // The row "Station<prefix><name>", null for a name the table doesn't hold.
  static const SettingRow* Row(const std::string& prefix, const std::string& name);

  Settings _settings;
};

}  // namespace cj
