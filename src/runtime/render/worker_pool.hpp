// SPDX-License-Identifier: MIT
#pragma once
// A few threads for loading work that has no shared state (rasterising the SVGs of a scene), so
// that one load uses every core. The game itself stays on the main thread: it posts jobs and
// waits for all of them before it uses what they made.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace cj {

class WorkerPool {
 public:
  // The threads start with the first job.
  explicit WorkerPool(int threads);
  // Jobs not started yet are dropped; running ones finish.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  // Returns when every posted job has run.
  void Wait();

  // One thread per core, up to `most`; at least one.
  static int ThreadsFor(int most);

 private:
  void Work();

  int _threads;
  std::vector<std::thread> _workers;
  std::mutex _mutex;
  std::condition_variable _wake;  // a job was posted, or the pool is closing
  std::condition_variable _idle;  // the last outstanding job finished
  std::queue<std::function<void()>> _jobs;
  int _outstanding = 0;  // posted and not yet finished
  bool _closing = false;
};

}  // namespace cj
