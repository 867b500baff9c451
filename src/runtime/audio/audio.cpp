// SPDX-License-Identifier: MIT
#include "runtime/audio/audio.hpp"

#include <algorithm>

#include "runtime/audio/audio_source.hpp"
#include "runtime/audio/timed_audio.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

Audio::Audio(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<TimedAudio>(runtime.Time())) {
  // sounds a load asked for decode on their own thread; every frame takes those that are done (one
  // that plays before it is done waits for it)
  runtime.AddSystem(FramePhase::EndOfFrame, [this] { CollectLoads(); });
  // a frame takes the decoded sounds: none is needed once all are in
  runtime.AddWakeSource(
      [this] { return _jobs.empty() ? FrameDue::StillFor(FrameDue::kNever) : FrameDue::Now(); });
}

Audio::~Audio() {
  {
    // The thread looks at the flag only between jobs, so the join below waits for a decode already
    // under way, while queued ones are discarded.
    std::lock_guard lock(_loadMutex);
    _stopLoading = true;
    _queue.clear();
  }
  _loadSignal.notify_all();
  if (_loader.joinable()) _loader.join();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  FinishLoads();  // the loading thread uses the old backend until then
  _backend = std::move(backend);
  // what is left in _jobs was held for a backend that never became ready: the new one decodes it
  std::erase_if(_clips, [&](const auto& entry) {
    return std::none_of(_jobs.begin(), _jobs.end(),
                        [&](const auto& job) { return job->clip == entry.second; });
  });
  {
    std::lock_guard lock(_loadMutex);
    _holding = !_backend->Ready();
  }
  if (!_holding) BackendReady();
}

void Audio::BackendReady() {
  const bool offThread = _backend->LoadsOffThread();
  std::deque<std::shared_ptr<Job>> here;  // decoded on this thread, for a backend without one
  {
    std::lock_guard lock(_loadMutex);
    _holding = false;
    // the clips that sources wait to play go first
    std::stable_partition(_queue.begin(), _queue.end(), [&](const auto& job) {
      return std::any_of(_waitingToPlay.begin(), _waitingToPlay.end(),
                         [&](const AudioSource* source) { return source->WaitsFor(*job->clip); });
    });
    if (!offThread) here.swap(_queue);
  }
  if (offThread) {
    if (!_loader.joinable() && !_jobs.empty()) _loader = std::thread([this] { LoadOnThread(); });
    _loadSignal.notify_all();
    return;
  }
  for (auto& job : here) {
    std::string error;
    auto result = _backend->Load(job->clip->Path, job->file, error);
    std::lock_guard lock(_loadMutex);
    job->result = std::move(result);
    job->error = std::move(error);
    job->done = true;
  }
  if (!here.empty()) FillDone();
}

void Audio::CancelPlayWhenLoaded(const AudioSource& source) {
  std::erase(_waitingToPlay, &source);
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path, const std::string& from) {
  auto it = _clips.find(path);
  if (it != _clips.end()) return it->second;
  std::string error = _runtime.Service<Assets>().Problem(path);
  std::shared_ptr<AudioClip> clip;
  if (error.empty()) {
    auto file = *_runtime.Service<Assets>().Resolve(path);
    if (_holding || _backend->LoadsOffThread()) {
      clip = std::make_shared<AudioClip>();
      clip->Path = path;
      clip->Loaded = false;
      auto job = std::make_shared<Job>();
      job->clip = clip;
      job->file = std::move(file);
      job->from = from;
      _jobs.push_back(job);
      {
        std::lock_guard lock(_loadMutex);
        _queue.push_back(std::move(job));
      }
      if (!_holding) {
        if (!_loader.joinable()) _loader = std::thread([this] { LoadOnThread(); });
        _loadSignal.notify_all();
      }
    } else {
      clip = _backend->Load(path, file, error);
    }
  }
  if (!clip)
    _runtime.Log().Error("{0}Can't load sound {1}: {2}", from.empty() ? "" : from + ": ", path,
                         error);
  _clips.emplace(path, clip);
  return clip;
}

void Audio::LoadOnThread() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(_loadMutex);
      _loadSignal.wait(lock, [&] { return _stopLoading || (!_holding && !_queue.empty()); });
      if (_stopLoading) return;
      job = std::move(_queue.front());
      _queue.pop_front();
    }
    std::string error;
    std::shared_ptr<AudioClip> result;
    try {
      result = _backend->Load(job->clip->Path, job->file, error);
    } catch (const std::exception& e) {
      error = e.what();
    }
    std::lock_guard lock(_loadMutex);
    job->result = std::move(result);
    job->error = std::move(error);
    job->done = true;
    _loadSignal.notify_all();
  }
}

void Audio::FinishLoads() {
  // held clips wait for the backend, not for this call
  if (_jobs.empty() || _holding) return;
  {
    std::unique_lock lock(_loadMutex);
    _loadSignal.wait(lock, [&] {
      return std::all_of(_jobs.begin(), _jobs.end(), [](const auto& job) { return job->done; });
    });
  }
  FillDone();
}

void Audio::FinishLoad(const AudioClip& clip) {
  auto job = std::find_if(_jobs.begin(), _jobs.end(),
                          [&](const auto& j) { return j->clip.get() == &clip; });
  if (job == _jobs.end() || _holding) return;
  {
    std::unique_lock lock(_loadMutex);
    auto queued = std::find(_queue.begin(), _queue.end(), *job);
    if (queued != _queue.end()) std::rotate(_queue.begin(), queued, queued + 1);
    _loadSignal.wait(lock, [&] { return (*job)->done; });
  }
  FillDone();
}

void Audio::CollectLoads() {
  if (!_jobs.empty()) FillDone();
}

void Audio::FillDone() {
  std::vector<std::shared_ptr<Job>> done;
  {
    std::lock_guard lock(_loadMutex);
    auto waiting = std::stable_partition(_jobs.begin(), _jobs.end(),
                                         [](const auto& job) { return job->done; });
    done.assign(_jobs.begin(), waiting);
    _jobs.erase(_jobs.begin(), waiting);
  }
  for (auto& job : done) {
    AudioClip& clip = *job->clip;
    if (!job->result) {
      _runtime.Log().Error("{0}Can't load sound {1}: {2}",
                           job->from.empty() ? "" : job->from + ": ", clip.Path, job->error);
      if (auto it = _clips.find(clip.Path); it != _clips.end() && it->second == job->clip)
        it->second = nullptr;
      continue;
    }
    clip.Length = job->result->Length;
    clip.Native = std::move(job->result->Native);
    clip.Loaded = true;
  }
  if (done.empty() || _waitingToPlay.empty()) return;
  // the sources waiting for a clip now done hear of it (and may play, adding to nothing here)
  std::vector<AudioSource*> told;
  std::erase_if(_waitingToPlay, [&](AudioSource* source) {
    bool finished = std::any_of(done.begin(), done.end(),
                                [&](const auto& job) { return source->WaitsFor(*job->clip); });
    if (finished) told.push_back(source);
    return finished;
  });
  for (AudioSource* source : told) source->ClipDone();
}

}  // namespace cj
