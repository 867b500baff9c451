// SPDX-License-Identifier: MIT
#include "runtime/render/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace cj {
namespace {

TEST(WorkerPoolTest, WaitReturnsOnceEveryJobHasRunAndThePoolCanBeReused) {
  WorkerPool pool(4);
  std::atomic<int> runs = 0;
  std::vector<int> slots(200, 0);
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < slots.size(); ++i)
      pool.Post([&, i] {
        ++slots[i];  // each job writes only its own slot
        ++runs;
      });
    pool.Wait();
    EXPECT_EQ(runs, 200 * (round + 1));
  }
  for (int v : slots) EXPECT_EQ(v, 2);
  pool.Wait();  // nothing outstanding: returns at once
}

TEST(WorkerPoolTest, ClosingWithJobsQueuedDropsThemWithoutHanging) {
  std::atomic<int> runs = 0;
  {
    WorkerPool pool(1);
    // The counter is declared outside the block, so it outlives the pool's threads.
    for (int i = 0; i < 1000; ++i) pool.Post([&] { ++runs; });
  }
  // How many ran depends on timing; getting here shows the destructor returned.
  EXPECT_LE(runs, 1000);
}

}  // namespace
}  // namespace cj
