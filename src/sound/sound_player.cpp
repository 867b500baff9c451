// SPDX-License-Identifier: MIT
#include "sound/sound_player.hpp"

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/log.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/random.hpp"

namespace cj {

void SoundPlayer::PlaySound(std::string soundName) {
  if (AudioSource* source = GetAudioSource(soundName)) source->Play();
}

void SoundPlayer::PlaySoundNoInterrupt(std::string soundName) {
  // only the variant picked now is asked: another variant may still be sounding
  if (AudioSource* source = GetAudioSource(soundName); source && !source->IsPlaying())
    source->Play();
}

void SoundPlayer::PlaySequence(Object* root, const std::vector<std::string>& soundNames) {
  std::vector<Ref<AudioSource>> sources;
  sources.reserve(soundNames.size());
  // variants are picked now, once per entry
  for (const std::string& name : soundNames) sources.emplace_back(GetAudioSource(root, name));
  _sequences.emplace_back(std::move(sources));
  _sequences.back().Play();
}

void SoundPlayer::StopAllSequences() {
  for (SequencePlayer& s : _sequences) s.Stop();
  _sequences.clear();
}

void SoundPlayer::OnUpdate() {
  for (auto it = _sequences.begin(); it != _sequences.end();) {
    // The next position is taken first, because erasing a list element invalidates the iterator to
    // it but leaves the others usable.
    auto next = std::next(it);
    if (!it->Update()) _sequences.erase(it);
    it = next;
  }
}

double SoundPlayer::NextChangeIn() const {
  return _sequences.empty() ? FrameDue::kNever : 0;
}

AudioSource* SoundPlayer::GetAudioSource(const std::string& soundName) {
  return GetAudioSource(Root.Get(), soundName);
}

AudioSource* SoundPlayer::GetAudioSource(Object* root, const std::string& soundName) {
  // looked up anew on every request; a missing root has no sounds
  Object* node = root ? root->FindChild(soundName) : nullptr;
  if (!node) {
    Log().Error("PlaySound: can't find child by name: {0}", soundName);
    return nullptr;
  }
  // Once a sound has children, a source on the sound's own node is ignored; the picked child must
  // carry one.
  if (node->ChildCount() > 0)
    node = node->GetChild(
        static_cast<size_t>(Random().Range(0, static_cast<int>(node->ChildCount()))));
  AudioSource* source = node->GetComponent<AudioSource>();
  if (!source)
    Log().Error("PlaySound: node {0} doesn't have an audio source when playing {1}", node->Name(),
                soundName);
  return source;
}

void SoundPlayer::SequencePlayer::Play() {
  _currentSource = 0;
  if (AudioSource* s = CurrentSource()) s->Play();
}

void SoundPlayer::SequencePlayer::Stop() {
  if (AudioSource* s = CurrentSource(); s && s->IsPlaying()) s->Stop();
  // With the index at -1 no source is current, and a later Update returns false.
  _currentSource = -1;
}

// With two sounds, the end of the first moves the index to 1 and starts the second; the end of
// that moves it to 2 and still returns true. The following call finds the index past the end and
// returns false. An empty entry starts nothing and is passed over at the next step.
bool SoundPlayer::SequencePlayer::Update() {
  if (AudioSource* s = CurrentSource(); s && s->IsPlaying()) return true;
  if (!IsIndexValid()) return false;
  ++_currentSource;
  if (AudioSource* s = CurrentSource()) s->Play();
  return true;
}

}  // namespace cj
