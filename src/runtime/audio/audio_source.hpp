#pragma once
// A sound source: one clip that plays from its start, stops, and says whether it plays.
#include <memory>

#include "runtime/core/component.hpp"
#include "runtime/data/asset_path.hpp"

namespace cj {

class AudioClip;

class AudioSource : public Component {
 public:
  AssetPath Clip;       // "sounds/click.ogg", "voices/French/12.ogg"
  float Volume = 1.0f;  // 0 to 1
  bool Loop = false;
  bool PlayOnStart = false;

  // Starts the clip from its beginning (restarts one that plays). Without a clip, nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds; 0 without a clip.
  float ClipLength() const;

  void OnLoad() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> _clip;
  int _voice = -1;  // the backend's handle of the playing sound, -1 when none
};

}  // namespace cj
