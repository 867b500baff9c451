// SPDX-License-Identifier: MIT
#pragma once
// Where sounds are actually played: the SDL mixer in a window, a time-keeping fake elsewhere.
// Voice handles are never reused, so a stale handle reads as "not playing".
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/audio/audio_clip.hpp"

namespace cj {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Decodes `file` (the clip of `assetPath`); null with the reason in `error` when it can't.
  virtual std::shared_ptr<AudioClip> Load(const std::string& assetPath,
                                          const std::filesystem::path& file,
                                          std::string& error) = 0;
  // True when Load may run on a thread of its own (one load at a time) while the main thread
  // plays: then sounds decode while a scene's window and pictures are made.
  virtual bool LoadsOffThread() const { return false; }
  // False while the device is still to be opened (the mixer opens once the first frame is
  // shown): the clips asked for meanwhile wait in line until Audio::BackendReady.
  virtual bool Ready() const { return true; }
  // Starts `clip` from its beginning; the voice handle, or -1 when nothing plays.
  virtual int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  // A paused voice still counts as playing.
  virtual bool IsPlaying(int voice) const = 0;
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  // Muted voices keep their time; only the output is silent.
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;
};

}  // namespace cj
