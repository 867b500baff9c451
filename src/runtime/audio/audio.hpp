#pragma once
// The runtime's sound service (runtime.Service<Audio>()): the current backend and the clips,
// loaded once per path and shared. The time-keeping fake is the default; a windowed game that
// is not muted switches to the mixer before its first scene loads.
#include <map>
#include <memory>
#include <string>

#include "runtime/audio/audio_backend.hpp"

namespace cj {

class Runtime;

class Audio {
 public:
  explicit Audio(Runtime& runtime);

  AudioBackend& Backend() { return *_backend; }
  // Replaces the backend; clips loaded by the old one are dropped from the cache.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // The clip at an asset path, or null after one error line naming the file (a file that failed
  // once is not tried again). Called when a scene loads, never in a frame of play.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);

  void PauseAll() { _backend->PauseAll(); }
  void ResumeAll() { _backend->ResumeAll(); }
  void SetMuted(bool muted) { _backend->SetMuted(muted); }

 private:
  Runtime& _runtime;
  std::unique_ptr<AudioBackend> _backend;
  std::map<std::string, std::shared_ptr<AudioClip>> _clips;  // null: failed to load
};

}  // namespace cj
