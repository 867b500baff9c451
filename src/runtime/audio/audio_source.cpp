// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_source.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/audio/audio_clip.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/trace.hpp"

namespace cj {

void AudioSource::OnLoad() {
  if (Preload) LoadClip();
}

void AudioSource::LoadClip() {
  if (!_clip && !Clip.Empty())
    _clip = GetRuntime().Service<Audio>().LoadClip(
        Clip.Path, Clip.FromOr(GetObject().Path() + ": AudioSource.Clip"));
}

void AudioSource::UnloadClip() {
  Stop();
  if (!_clip) return;
  _clip.reset();
  // the cache lets go too, so that the sound's memory goes with its last source
  GetRuntime().Service<Audio>().ForgetClip(Clip.Path);
}

const AudioClip* AudioSource::ReadyClip() const {
  if (_clip && !_clip->Loaded) GetRuntime().Service<Audio>().FinishLoad(*_clip);
  return _clip && _clip->Loaded ? _clip.get() : nullptr;
}

void AudioSource::OnStart() {
  if (PlayOnStart) Play();
}

void AudioSource::Play() {
  LoadClip();
  auto& audio = GetRuntime().Service<Audio>();
  if (_clip && !_clip->Loaded && !audio.Backend().Ready()) {
    if (_voice >= 0) Stop();
    if (!_waiting) audio.PlayWhenLoaded(*this);
    _waiting = true;
    _askedAt = GetRuntime().Time().TimeSinceStart();
    return;
  }
  if (!ReadyClip()) return;
  auto& backend = audio.Backend();
  if (_voice >= 0) backend.Stop(_voice);
  _voice = backend.Play(_clip, Volume, Loop);
  if (Trace().Enabled(TraceCategory::Audio))
    Trace().Write(TraceCategory::Audio, "play " + GetObject().Path());
}

void AudioSource::ClipDone() {
  _waiting = false;
  // A loop (a ticking, an engine's hum) is a state of the scene: it starts however late. A
  // one-shot answers a moment (a tap, the cuckoo's call, a hand's click): heard within a second it
  // still reads as the answer, and a child's first tap is not met with silence; later it would
  // sound out of nowhere, so it is dropped.
  if (Loop || GetRuntime().Time().TimeSinceStart() - _askedAt <= kLatestAnswer) Play();
}

// Only a sound that plays is stopped (and traced): the sound player stops sources freely.
void AudioSource::Stop() {
  if (_waiting) {
    GetRuntime().Service<Audio>().CancelPlayWhenLoaded(*this);
    _waiting = false;
  }
  if (!IsPlaying()) {
    _voice = -1;
    return;
  }
  GetRuntime().Service<Audio>().Backend().Stop(_voice);
  _voice = -1;
  if (Trace().Enabled(TraceCategory::Audio))
    Trace().Write(TraceCategory::Audio, "stop " + GetObject().Path());
}

bool AudioSource::IsPlaying() const {
  return _waiting || (_voice >= 0 && GetRuntime().Service<Audio>().Backend().IsPlaying(_voice));
}

float AudioSource::ClipLength() const {
  const AudioClip* clip = ReadyClip();
  return clip ? clip->Length : 0.0f;
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace cj
