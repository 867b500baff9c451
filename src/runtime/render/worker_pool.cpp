// SPDX-License-Identifier: MIT
#include "runtime/render/worker_pool.hpp"

#include <algorithm>

namespace cj {

WorkerPool::WorkerPool(int threads) : _threads(std::max(1, threads)) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(_mutex);
    _closing = true;
    std::queue<std::function<void()>>().swap(_jobs);
  }
  _wake.notify_all();
  for (auto& t : _workers) t.join();
}

int WorkerPool::ThreadsFor(int most) {
  // hardware_concurrency may return 0, which the clamp raises to 1.
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, std::max(1, most));
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push(std::move(job));
    ++_outstanding;
    // A thread is added only while unfinished jobs outnumber the threads, so post, wait, post
    // again reuses the first one.
    if (static_cast<int>(_workers.size()) < _threads &&
        _workers.size() < static_cast<size_t>(_outstanding))
      _workers.emplace_back([this] { Work(); });
  }
  _wake.notify_one();
}

void WorkerPool::Wait() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _outstanding == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _closing || !_jobs.empty(); });
    if (_closing) return;
    auto job = std::move(_jobs.front());
    _jobs.pop();
    lock.unlock();
    job();
    lock.lock();
    if (--_outstanding == 0) _idle.notify_all();
  }
}

}  // namespace cj
