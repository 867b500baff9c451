// SPDX-License-Identifier: MIT
#pragma once
// The audio backend of headless runs and tests: nothing is heard, but a voice plays for exactly
// its clip's length of game time, so the game sees the same playing states as with sound.
#include <utility>
#include <vector>

#include "runtime/audio/audio_backend.hpp"

namespace cj {

class GameTime;

class TimedAudio : public AudioBackend {
 public:
  explicit TimedAudio(const GameTime& time) : _time(time) {}

  std::shared_ptr<AudioClip> Load(const std::string& assetPath, const std::filesystem::path& file,
                                  std::string& error) override;
  int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(int voice) override {
    std::erase_if(_voices, [voice](const auto& entry) { return entry.first == voice; });
  }
  bool IsPlaying(int voice) const override;
  void PauseAll() override;
  void ResumeAll() override;
  void SetMuted(bool muted) override { _muted = muted; }
  bool Muted() const override { return _muted; }
  // Voices still held: the playing ones, and those that ended since the last Play.
  size_t VoiceCount() const { return _voices.size(); }

 private:
  struct Voice {
    double End;  // game time at which it stops
    bool Loop;
  };
  double Now() const;

  const GameTime& _time;
  // the few voices that play, by handle: a vector keeps its room, so a sound played in a frame
  // allocates nothing
  std::vector<std::pair<int, Voice>> _voices;
  int _nextVoice = 1;
  bool _muted = false;
  bool _paused = false;
  double _pausedAt = 0;
};

}  // namespace cj
