#include "runtime/audio/audio.hpp"

#include "runtime/audio/timed_audio.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

Audio::Audio(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<TimedAudio>(runtime.Time())) {}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  _backend = std::move(backend);
  _clips.clear();
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
  auto it = _clips.find(path);
  if (it != _clips.end()) return it->second;
  std::string error = _runtime.Service<Assets>().Problem(path);
  std::shared_ptr<AudioClip> clip;
  if (error.empty()) clip = _backend->Load(path, *_runtime.Service<Assets>().Resolve(path), error);
  if (!clip) _runtime.Log().Error("Can't load sound {0}: {1}", path, error);
  _clips.emplace(path, clip);
  return clip;
}

}  // namespace cj
