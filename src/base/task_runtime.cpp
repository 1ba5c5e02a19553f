#include "src/base/task_runtime.hpp"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

namespace ruvo::base {

TaskRuntime::TaskRuntime(std::size_t workers) {
  workers_.reserve(workers);
  for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) {
    workers_.emplace_back([this](std::stop_token stop) { work(stop); });
  }
}

TaskRuntime::~TaskRuntime() {
  for (auto& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
}

void TaskRuntime::spawn(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void TaskRuntime::work(std::stop_token stop) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !queue_.empty(); });
      // A stop request ends the worker only once the queue is drained.
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // A throwing task must not take the worker (and with it the process) down.
    try {
      task();
    } catch (const std::exception& error) {
      spdlog::error("task failed: {}", error.what());
    } catch (...) {
      spdlog::error("task failed");
    }
  }
}

TaskRuntime& task_runtime() {
  static TaskRuntime* runtime = new TaskRuntime(std::max(2u, std::thread::hardware_concurrency()));
  return *runtime;
}

}  // namespace ruvo::base
