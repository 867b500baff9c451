#pragma once
// What the station game remembers between visits, in the player preferences: the level reached
// and the stars of the level in progress (the next visit starts there), and for each level how
// many times were set right at the first try and how many after a hint, with the date of the
// last play, for the parents' panel. Nothing of it leaves the device.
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

  StationProgress(Prefs& prefs, Log& log) : _prefs(prefs), _settings(prefs, log) {}

  // The level to start at, first to last: the one reached, else `first`.
  int Level(int first, int last) const;
  // The stars of that level, 0 to `maxStars` - 1.
  int Stars(int maxStars) const;
  void Save(int level, int stars);

  // A time set right on `level`: at the first try, or after a hint.
  void CountRight(int level, bool hinted);
  int FirstTry(int level) const;
  int Hinted(int level) const;

  void SetLastPlayed(const std::string& date);
  // "" when the station was never played.
  std::string LastPlayed() const;

  // Forgets everything: the next visit starts at the first level.
  void Reset();

  static std::string FirstTryKey(int level) { return "StationFirstTry" + std::to_string(level); }
  static std::string HintedKey(int level) { return "StationHinted" + std::to_string(level); }

 private:
  Prefs& _prefs;
  ParentSettings _settings;
};

}  // namespace cj
