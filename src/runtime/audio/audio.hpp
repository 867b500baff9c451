// SPDX-License-Identifier: MIT
#pragma once
// The runtime's sound service (runtime.Service<Audio>()): the current backend and the clips,
// loaded once per path and shared. The time-keeping fake is the default; a windowed game that
// is not muted switches to the mixer before its first scene loads.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/audio_backend.hpp"

namespace cj {

class AudioSource;
class Runtime;

class Audio {
 public:
  explicit Audio(Runtime& runtime);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackend& Backend() { return *_backend; }
  // Replaces the backend; clips loaded by the old one are dropped from the cache. Clips still
  // waiting for an old backend that never became ready are decoded by the new one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The backend has become ready (the sound device is open): the clips held in line decode now,
  // those that sources wait to play first, and the sources start as their clips are done.
  void BackendReady();
  // A source asked to play a clip that can't be decoded yet: it is told (AudioSource::ClipDone)
  // when the clip is loaded or has failed. Cancelled when the source stops.
  void PlayWhenLoaded(AudioSource& source) { _waitingToPlay.push_back(&source); }
  void CancelPlayWhenLoaded(const AudioSource& source);

  // The clip at an asset path, or null after one error line naming the file (a file that failed
  // once is not tried again). Called when a scene loads, never in a frame of play. With a
  // backend that loads off the main thread, the clip comes back not yet Loaded and decodes on the
  // loading thread; a file that can't be decoded is named in the log at FinishLoads.
  // `from` names who asked for it ("Cuckoo: AudioSource.Clip"), for the error lines.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path, const std::string& from = "");
  // Waits for the clips still decoding and fills them in. Cheap when none is.
  void FinishLoads();
  // Waits for this one clip (a sound about to play), which is decoded next: a scene's first
  // frame waits for the sound it plays, not for the forty others still in line.
  void FinishLoad(const AudioClip& clip);
  // Fills in the clips whose decoding is done, without waiting for the others (once a frame).
  void CollectLoads();

  // Forgets the clip of `path` (a voice of a language no longer spoken): its sound is freed once
  // no source holds it, and a later LoadClip reads it again.
  void ForgetClip(const std::string& path) { _clips.erase(path); }

  void PauseAll() { _backend->PauseAll(); }
  void ResumeAll() { _backend->ResumeAll(); }
  void SetMuted(bool muted) { _backend->SetMuted(muted); }

 private:
  Runtime& _runtime;
  std::unique_ptr<AudioBackend> _backend;
  std::map<std::string, std::shared_ptr<AudioClip>> _clips;  // null: failed to load
  // A clip decoding on the loading thread: the thread writes `result`, `error` and `done` under
  // _loadMutex and touches nothing else.
  struct Job {
    std::shared_ptr<AudioClip> clip;  // what LoadClip handed out, filled in by FinishLoads
    std::filesystem::path file;
    std::string from;
    std::shared_ptr<AudioClip> result;
    std::string error;
    bool done = false;
  };
  void LoadOnThread();
  // Fills in the jobs that are done and drops them from _jobs.
  void FillDone();
  std::vector<std::shared_ptr<Job>> _jobs;  // in the order they were asked for
  std::deque<std::shared_ptr<Job>> _queue;  // not yet taken by the loading thread
  std::mutex _loadMutex;
  std::condition_variable _loadSignal;  // work for the thread, or a job done, or stop
  bool _stopLoading = false;
  bool _holding = false;  // the backend is not ready: the thread takes no job
  std::vector<AudioSource*> _waitingToPlay;
  std::thread _loader;  // started with the first job
};

}  // namespace cj
