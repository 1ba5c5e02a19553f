/*
 * Tests base::TaskRuntime, a pool of worker threads fed by spawn: tasks run at the same time, a
 * thrown exception does not stop a worker, and destruction runs every queued task first.
 */
#include <atomic>
#include <latch>
#include <stdexcept>

#include <gtest/gtest.h>

#include "src/base/task_runtime.hpp"

namespace ruvo::platform {
namespace {

TEST(TaskRuntime, RunsTasksInParallel) {
  base::TaskRuntime runtime(2);
  std::latch both_running(2);
  std::latch finished(2);
  // Each task waits for the other: they only finish if they run at the same time.
  for (int i = 0; i < 2; ++i) {
    runtime.spawn([&] {
      both_running.arrive_and_wait();
      finished.count_down();
    });
  }
  // If the two tasks could not run at once, arrive_and_wait would block for good, and so would
  // this wait.
  finished.wait();
}

TEST(TaskRuntime, AThrowingTaskDoesNotEndItsWorker) {
  base::TaskRuntime runtime(1);
  std::latch after_throw(1);
  runtime.spawn([] { throw std::runtime_error("boom"); });
  runtime.spawn([&] { after_throw.count_down(); });
  after_throw.wait();
}

TEST(TaskRuntime, FinishesQueuedTasksBeforeItEnds) {
  std::atomic<int> done = 0;
  {
    base::TaskRuntime runtime(1);
    for (int i = 0; i < 50; ++i) runtime.spawn([&] { ++done; });
  }
  EXPECT_EQ(done, 50);
}

TEST(TaskRuntime, SharedRuntimeHasAtLeastTwoWorkers) { EXPECT_GE(base::task_runtime().worker_count(), 2u); }

}  // namespace
}  // namespace ruvo::platform
