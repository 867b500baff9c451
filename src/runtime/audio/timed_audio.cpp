// SPDX-License-Identifier: MIT
#include "runtime/audio/timed_audio.hpp"

#include <algorithm>

#include "runtime/audio/ogg_length.hpp"
#include "runtime/core/game_time.hpp"

namespace cj {

std::shared_ptr<AudioClip> TimedAudio::Load(const std::string& assetPath,
                                            const std::filesystem::path& file, std::string& error) {
  auto length = ReadOggLength(file, error);
  if (!length) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->Path = assetPath;
  clip->Length = *length;
  return clip;
}

double TimedAudio::Now() const {
  return _paused ? _pausedAt : _time.TimeSinceStart();
}

int TimedAudio::Play(const std::shared_ptr<AudioClip>& clip, float, bool loop) {
  if (!clip) return -1;
  // handles are never reused, so a finished voice is forgotten: a stale handle reads as stopped
  std::erase_if(_voices, [this](const auto& entry) {
    return !entry.second.Loop && Now() >= entry.second.End - 1e-6;
  });
  int voice = _nextVoice++;
  _voices.push_back({voice, {Now() + clip->Length, loop}});
  return voice;
}

bool TimedAudio::IsPlaying(int voice) const {
  auto it = std::find_if(_voices.begin(), _voices.end(),
                         [voice](const auto& entry) { return entry.first == voice; });
  if (it == _voices.end()) return false;
  // a small tolerance: a clip of 0.25 s started at 1.0 has ended at a frame time of 1.25
  return it->second.Loop || Now() < it->second.End - 1e-6;
}

void TimedAudio::PauseAll() {
  if (_paused) return;
  _pausedAt = _time.TimeSinceStart();
  _paused = true;
}

void TimedAudio::ResumeAll() {
  if (!_paused) return;
  double paused = _time.TimeSinceStart() - _pausedAt;
  for (auto& [id, v] : _voices) v.End += paused;
  _paused = false;
}

}  // namespace cj
