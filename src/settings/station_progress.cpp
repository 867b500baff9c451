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

void StationProgress::CountRight(int level, bool hinted) {
  if (level < 1 || level > kLevels) return;
  const SettingKey key(hinted ? Setting("StationHinted") : Setting("StationFirstTry"), level);
  _settings.SetNumber(key, std::min(_settings.Number(key) + 1, kMaxCount));
}

int StationProgress::FirstTry(int level) const {
  return _settings.Number({Setting("StationFirstTry"), level});
}

int StationProgress::Hinted(int level) const {
  return _settings.Number({Setting("StationHinted"), level});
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
        &Setting("StationFirstTry"), &Setting("StationHinted")})
    _settings.Forget(*row);
}

}  // namespace cj
