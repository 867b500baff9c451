#include "settings/station_progress.hpp"

#include <algorithm>

#include "runtime/core/prefs.hpp"

namespace cj {

int StationProgress::Level(int first, int last) const {
  return std::clamp(_settings.ReadInt(kLevel, first, 1, 100), first, std::max(first, last));
}

int StationProgress::Stars(int maxStars) const {
  return _settings.ReadInt(kStars, 0, 0, std::max(maxStars - 1, 0));
}

void StationProgress::Save(int level, int stars) {
  _prefs.SetInt(kLevel, level);
  _prefs.SetInt(kStars, stars);
}

void StationProgress::CountRight(int level, bool hinted) {
  if (level < 1 || level > kLevels) return;
  const std::string key = hinted ? HintedKey(level) : FirstTryKey(level);
  _prefs.SetInt(key, std::min(_settings.ReadInt(key, 0, 0, kMaxCount) + 1, kMaxCount));
}

int StationProgress::FirstTry(int level) const {
  return _settings.ReadInt(FirstTryKey(level), 0, 0, kMaxCount);
}

int StationProgress::Hinted(int level) const {
  return _settings.ReadInt(HintedKey(level), 0, 0, kMaxCount);
}

void StationProgress::SetLastPlayed(const std::string& date) {
  _prefs.SetString(kLastPlayed, date);
}

std::string StationProgress::LastPlayed() const {
  return _prefs.GetString(kLastPlayed);
}

void StationProgress::Reset() {
  for (const char* key : {kLevel, kStars, kLastPlayed}) _prefs.DeleteKey(key);
  for (int level = 1; level <= kLevels; ++level) {
    _prefs.DeleteKey(FirstTryKey(level));
    _prefs.DeleteKey(HintedKey(level));
  }
}

}  // namespace cj
