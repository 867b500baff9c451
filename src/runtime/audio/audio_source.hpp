// SPDX-License-Identifier: MIT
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
  // False: the clip is left unread when the scene loads, for whoever owns the source to Load
  // (a voice of one language among many); one that plays unloaded is read then.
  bool Preload = true;

  // Reads the clip (when the scene loads, never in a frame of play); nothing when it is read.
  void LoadClip();
  // Stops and lets go of the clip (a voice of a language no longer spoken).
  void UnloadClip();
  bool ClipLoaded() const { return _clip != nullptr; }

  // Starts the clip from its beginning (restarts one that plays). Without a clip, nothing plays.
  // A clip that can't be decoded yet (the sound device still opening) plays once it is, or not
  // at all for a moment gone by then (see ClipDone); meanwhile the source counts as playing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds; 0 without a clip.
  float ClipLength() const;

  // For Audio: whether this source waits to play `clip`, and that its decoding has ended.
  bool WaitsFor(const AudioClip& clip) const { return _waiting && _clip.get() == &clip; }
  void ClipDone();

  // A one-shot sound asked for this long before its clip could play is dropped.
  static constexpr double kLatestAnswer = 1.0;

  void OnLoad() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The clip, once it has finished decoding; null when there is none, or it failed.
  const AudioClip* ReadyClip() const;

  std::shared_ptr<AudioClip> _clip;
  int _voice = -1;        // the backend's handle of the playing sound, -1 when none
  bool _waiting = false;  // asked to play before its clip could be decoded
  double _askedAt = 0;    // game time of that ask
};

}  // namespace cj
