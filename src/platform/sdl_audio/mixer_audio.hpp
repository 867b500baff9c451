// SPDX-License-Identifier: MIT
#pragma once
// The audio backend of the windowed game: SDL2_mixer channels. Whether a sound still plays is
// polled from the mixer (its finished-callback would run on the mixer's thread).
#include <string>
#include <vector>

#include "runtime/audio/audio_backend.hpp"

namespace cj {

class MixerAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // `offThread`: whether sounds may decode on a thread of their own (not where no thread can
  // start, as in a browser page). Made on the main thread, before any thread that decodes or
  // rasterises starts.
  explicit MixerAudio(bool offThread = true);
  ~MixerAudio() override { Close(); }
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the sound device; false (reason in LastError()) when there is none: the game then
  // stays on the time-keeping backend.
  bool Open();
  void Close();
  const std::string& LastError() const { return _error; }

  std::shared_ptr<AudioClip> Load(const std::string& assetPath, const std::filesystem::path& file,
                                  std::string& error) override;
  bool Ready() const override { return _open; }
  // decoding touches only the chunk it makes and the device's format, fixed once open
  bool LoadsOffThread() const override { return _offThread; }
  int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void PauseAll() override;
  void ResumeAll() override;
  void SetMuted(bool muted) override;
  bool Muted() const override { return _muted; }

 private:
  int ChannelOf(int voice) const;
  bool _offThread = true;

  bool _open = false;
  bool _startedAudio = false;  // we started SDL's audio subsystem, so we stop it
  bool _mixInit = false;       // the mixer's decoders were set up (Mix_Init)
  std::string _error;
  int _frequency = 0;
  int _outputChannels = 0;
  int _bytesPerSample = 2;
  std::vector<int> _channelVoice;  // the voice each mixer channel plays, 0 none
  std::vector<int> _channelVolume;
  int _nextVoice = 1;
  bool _muted = false;
};

}  // namespace cj
