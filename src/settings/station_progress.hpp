#pragma once
// What the station game remembers between visits, in the player preferences: the level reached
// and the stars of the level in progress (the next visit starts there), and for each level how
// many times were set (or, in read rounds, read) right at the first try and how many after a
// hint, and how often each mistake in reading the clock was made, with the date of the last
// play, for the parents' panel. Nothing of it leaves the device. The set-round counts keep the
// keys they had before read rounds existed, so older progress loads as set rounds.
#include <array>
#include <string>

#include "settings/parent_settings.hpp"

namespace cj {

class Log;
class Prefs;

class StationProgress {
 public:
  static constexpr const char* kLevel = "StationLevel";
  static constexpr const char* kStars = "StationStars";
  static constexpr const char* kLastPlayed = "StationLastPlayed";  // "2026-12-24"
  static constexpr int kLevels = 7;  // the levels that ask times; the eighth is the victory
  static constexpr int kMaxCount = 1000000;
  // The mistakes counted, by the names the clock gives them (MistakeName).
  static constexpr std::array<const char*, 4> kMistakes = {"HandsSwapped", "HourFromNearestNumber",
                                                           "MinuteHandNumber", "QuarterPastTo"};

  StationProgress(Prefs& prefs, Log& log) : _prefs(prefs), _settings(prefs, log) {}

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
  // The practice scores of kinds of time and of mistakes (the station's picker keeps them), by
  // name; 0 when none is stored.
  int PracticeScore(const std::string& name) const;
  void SetPracticeScore(const std::string& name, int score);
  static constexpr int kMinPracticeScore = -4, kMaxPracticeScore = 20;

  void SetLastPlayed(const std::string& date);
  // "" when the station was never played.
  std::string LastPlayed() const;

  // Forgets everything: the next visit starts at the first level.
  void Reset();

  static std::string FirstTryKey(int level, bool read = false) {
    return (read ? "StationReadFirstTry" : "StationFirstTry") + std::to_string(level);
  }
  static std::string HintedKey(int level, bool read = false) {
    return (read ? "StationReadHinted" : "StationHinted") + std::to_string(level);
  }
  static std::string MistakeKey(int level, const std::string& mistake) {
    return "StationMistake" + mistake + std::to_string(level);
  }
  static std::string PracticeKey(const std::string& name) { return "StationPractice" + name; }
  // Every practice score's name: the kinds of time, then the mistakes.
  static constexpr std::array<const char*, 6> kTimeKinds = {"Hour", "Half",  "Quarter",
                                                            "Tens", "Fives", "Minutes"};

 private:
  void Increment(const std::string& key);
  int Count(const std::string& key) const;

  Prefs& _prefs;
  ParentSettings _settings;
};

}  // namespace cj
