// SPDX-License-Identifier: MIT
#include "settings/station_progress.hpp"

#include <algorithm>

namespace cj {

int StationProgress::Level(int first, int last) const {
  return std::clamp(_settings.Number(Setting("StationLevel"), first), first, std::max(first, last));
}

int StationProgress::Stars(int maxStars) const {
  return _settings.Number(Setting("StationStars"), 0, 0, std::max(maxStars - 1, 0));
}

void StationProgress::Save(int level, int stars) {
  _settings.SetNumber(Setting("StationLevel"), level);
  _settings.SetNumber(Setting("StationStars"), stars);
}

void StationProgress::CountRight(int level, bool hinted, bool read) {
  if (level < 1 || level > kLevels) return;
  const SettingRow& row =
      read ? (hinted ? Setting("StationReadHinted") : Setting("StationReadFirstTry"))
           : (hinted ? Setting("StationHinted") : Setting("StationFirstTry"));
  const SettingKey key(row, level);
  _settings.SetNumber(key, std::min(_settings.Number(key) + 1, kMaxCount));
}

int StationProgress::FirstTry(int level, bool read) const {
  return _settings.Number(
      {read ? Setting("StationReadFirstTry") : Setting("StationFirstTry"), level});
}

int StationProgress::Hinted(int level, bool read) const {
  return _settings.Number({read ? Setting("StationReadHinted") : Setting("StationHinted"), level});
}

const SettingRow* StationProgress::Row(const std::string& prefix, const std::string& name) {
  return FindSetting("Station" + prefix + name);
}

void StationProgress::CountMistake(int level, const std::string& mistake) {
  const SettingRow* row = Row("Mistake", mistake);
  if (level < 1 || level > kLevels || !row) return;
  const SettingKey key(*row, level);
  _settings.SetNumber(key, std::min(_settings.Number(key) + 1, kMaxCount));
}

int StationProgress::Mistakes(int level, const std::string& mistake) const {
  const SettingRow* row = Row("Mistake", mistake);
  return row ? _settings.Number({*row, level}) : 0;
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
  const SettingRow* row = Row("Practice", name);
  return row ? _settings.Number(*row) : 0;
}

void StationProgress::SetPracticeScore(const std::string& name, int score) {
  if (const SettingRow* row = Row("Practice", name)) _settings.SetNumber(*row, score);
}

void StationProgress::SetLastPlayed(const std::string& date) {
  _settings.SetText(Setting("StationLastPlayed"), date);
}

std::string StationProgress::LastPlayed() const {
  return _settings.Text(Setting("StationLastPlayed"));
}

void StationProgress::Reset() {
  for (const SettingRow* row :
       {&Setting("StationLevel"), &Setting("StationStars"), &Setting("StationLastPlayed"),
        &Setting("StationFirstTry"), &Setting("StationHinted"), &Setting("StationReadFirstTry"),
        &Setting("StationReadHinted")})
    _settings.Forget(*row);
  for (const char* name : kMistakes) {
    if (const SettingRow* row = Row("Mistake", name)) _settings.Forget(*row);
    if (const SettingRow* row = Row("Practice", name)) _settings.Forget(*row);
  }
  for (const char* name : kTimeKinds)
    if (const SettingRow* row = Row("Practice", name)) _settings.Forget(*row);
}

}  // namespace cj
