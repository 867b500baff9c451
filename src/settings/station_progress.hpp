#pragma once
// What the station game remembers between visits, in the player preferences: the level reached
// and the stars of the level in progress (the next visit starts there), and for each level how
// many times were set right at the first try and how many after a hint, with the date of the
// last play, for the parents' panel. Nothing of it leaves the device.
#include <string>

#include "settings/settings.hpp"

namespace cj {

class StationProgress {
 public:
  // the levels that ask times; the eighth is the victory
  static constexpr int kLevels = Setting("StationFirstTry").Numbered;
  static constexpr int kMaxCount = Setting("StationFirstTry").Max;

  StationProgress(Prefs& prefs, Log& log) : _settings(prefs, log) {}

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

 private:
  Settings _settings;
};

}  // namespace cj
