// A pool of worker threads for the shell's asynchronous work (the update commands). Tasks run in
// parallel, in no guaranteed order, and are never cancelled.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ruvo::base {

class TaskRuntime {
 public:
  explicit TaskRuntime(std::size_t workers);
  // Runs every task already queued, then joins the workers.
  ~TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  // Queues `task` and returns at once. Safe to call from any thread.
  void spawn(std::function<void()> task);

  std::size_t worker_count() const { return workers_.size(); }

 private:
  void work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::jthread> workers_;
};

// The application's runtime, created on first use with one worker per hardware thread (at least
// two, so that one long download never holds up another task). It is never destroyed: ending the
// process must not wait for a download in progress.
TaskRuntime& task_runtime();

}  // namespace ruvo::base
