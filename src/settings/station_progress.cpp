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

void StationProgress::Increment(const std::string& key) {
  _prefs.SetInt(key, std::min(Count(key) + 1, kMaxCount));
}

int StationProgress::Count(const std::string& key) const {
  return _settings.ReadInt(key, 0, 0, kMaxCount);
}

void StationProgress::CountRight(int level, bool hinted, bool read) {
  if (level < 1 || level > kLevels) return;
  Increment(hinted ? HintedKey(level, read) : FirstTryKey(level, read));
}

int StationProgress::FirstTry(int level, bool read) const {
  return Count(FirstTryKey(level, read));
}

int StationProgress::Hinted(int level, bool read) const {
  return Count(HintedKey(level, read));
}

void StationProgress::CountMistake(int level, const std::string& mistake) {
  if (level < 1 || level > kLevels) return;
  if (std::find(kMistakes.begin(), kMistakes.end(), mistake) == kMistakes.end()) return;
  Increment(MistakeKey(level, mistake));
}

int StationProgress::Mistakes(int level, const std::string& mistake) const {
  return Count(MistakeKey(level, mistake));
}

std::string StationProgress::MostFrequentMistake() const {
  std::string most;
  int largest = 0;
  for (const char* mistake : kMistakes) {
    int total = 0;
    for (int level = 1; level <= kLevels; ++level) total += Mistakes(level, mistake);
    if (total > largest) largest = total, most = mistake;
  }
  return most;
}

int StationProgress::PracticeScore(const std::string& name) const {
  return _settings.ReadInt(PracticeKey(name), 0, kMinPracticeScore, kMaxPracticeScore);
}

void StationProgress::SetPracticeScore(const std::string& name, int score) {
  _prefs.SetInt(PracticeKey(name), std::clamp(score, kMinPracticeScore, kMaxPracticeScore));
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
    for (bool read : {false, true}) {
      _prefs.DeleteKey(FirstTryKey(level, read));
      _prefs.DeleteKey(HintedKey(level, read));
    }
    for (const char* mistake : kMistakes) _prefs.DeleteKey(MistakeKey(level, mistake));
  }
  for (const char* name : kTimeKinds) _prefs.DeleteKey(PracticeKey(name));
  for (const char* name : kMistakes) _prefs.DeleteKey(PracticeKey(name));
}

}  // namespace cj
