// SPDX-License-Identifier: MIT
#pragma once
// Plays sounds by name from a tree of sound sources: each child of Root is a sound, and a sound
// with children of its own has variants, one picked at random per request. Sequences play a
// list of sounds one after another.
#include <list>
#include <string>
#include <vector>

#include "runtime/core/component.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class AudioSource;
class Object;

class SoundPlayer : public Component {
 public:
  // The node whose children are the sounds of PlaySound and PlaySoundNoInterrupt.
  Ref<Object> Root;

  // Starts the named sound from its beginning (a playing one restarts).
  void PlaySound(std::string soundName);
  // Starts the named sound only if the source picked is not playing.
  void PlaySoundNoInterrupt(std::string soundName);
  // Plays the named sounds of `root` (not of Root) one after another; sequences already
  // running go on. The first sound starts now.
  void PlaySequence(Object* root, const std::vector<std::string>& soundNames);
  // Stops every running sequence and forgets them.
  void StopAllSequences();
  size_t RunningSequenceCount() const { return _sequences.size(); }

  // Advances the running sequences.
  void OnUpdate() override;
  double NextChangeIn() const override;

 private:
  class SequencePlayer {
   public:
    explicit SequencePlayer(std::vector<Ref<AudioSource>> sources)
        : _audioSources(std::move(sources)) {}
    void Play();
    void Stop();
    // One step; false once the sequence has ended.
    bool Update();

   private:
    bool IsIndexValid() const {
      return _currentSource >= 0 && _currentSource < static_cast<int>(_audioSources.size());
    }
    AudioSource* CurrentSource() const {
      return IsIndexValid() ? _audioSources[static_cast<size_t>(_currentSource)].Get() : nullptr;
    }

    // An entry is empty where the name was not found.
    std::vector<Ref<AudioSource>> _audioSources;
    int _currentSource = -1;
  };

  AudioSource* GetAudioSource(const std::string& soundName);
  AudioSource* GetAudioSource(Object* root, const std::string& soundName);

  std::list<SequencePlayer> _sequences;
};

}  // namespace cj
