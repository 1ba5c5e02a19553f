/*
 * Implements the update-test application handle and the command resolver that records replies. The
 * handle carries the product identity with the updater settings a test chooses. It keeps work
 * posted to the main thread until the test drains it, and it records exit codes and counts
 * restarts. The resolver counts every answer and keeps the last resolved value and the last
 * rejected value. Each method takes the object's one mutex, so updater code on another thread can
 * post or answer while the test reads.
 */
#include "tests/updater/fake_app_handle.hpp"

#include "context/deployment.hpp"

namespace ruvo::updater::testing {

// The endpoint is the deployment's base address plus a template. The updater fills in {{target}}
// and {{current_version}}; in these tests that gives a path such as
// /api/updates/linux-x86_64/1.0.40.
platform::Json shipped_updater_settings() {
  const auto& deployment = context::deployment();
  return {
      {"active", true},
      {"endpoints", {std::string(deployment.update_endpoint_base) + "/api/updates/{{target}}/{{current_version}}"}},
      {"pubkey", std::string(deployment.update_pubkey)},
      {"windows", {{"installMode", "passive"}}},
  };
}

FakeAppHandle::FakeAppHandle(platform::Json updater_settings) {
  context_.config.product_name = context::kProductName;
  context_.config.version = context::kVersion;
  context_.config.identifier = context::kIdentifier;
  context_.config.facilities.updater = std::move(updater_settings);
}

void FakeAppHandle::exit(int code) {
  std::lock_guard lock(mutex_);
  exit_codes_.push_back(code);
}

void FakeAppHandle::restart() {
  std::lock_guard lock(mutex_);
  ++restarts_;
}

void FakeAppHandle::run_on_main_thread(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  main_thread_tasks_.push_back(std::move(fn));
}

// The queue is swapped out under the lock and the tasks run unlocked. A task may post more work
// without deadlocking, and that new work waits for the next call.
void FakeAppHandle::run_main_thread_tasks() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(main_thread_tasks_);
  }
  for (auto& task : tasks) task();
}

std::size_t FakeAppHandle::pending_main_thread_tasks() const {
  std::lock_guard lock(mutex_);
  return main_thread_tasks_.size();
}

std::vector<int> FakeAppHandle::exit_codes() const {
  std::lock_guard lock(mutex_);
  return exit_codes_;
}

int FakeAppHandle::restarts() const {
  std::lock_guard lock(mutex_);
  return restarts_;
}

// Both resolve and reject add to answers_. A second reply of either kind shows up as a count above
// one.
void RecordingResolver::resolve(const platform::Json& value) {
  std::lock_guard lock(mutex_);
  ++answers_;
  resolved_ = value;
}

void RecordingResolver::reject(const platform::Json& error) {
  std::lock_guard lock(mutex_);
  ++answers_;
  rejected_ = error;
}

int RecordingResolver::answers() const {
  std::lock_guard lock(mutex_);
  return answers_;
}

std::optional<platform::Json> RecordingResolver::resolved() const {
  std::lock_guard lock(mutex_);
  return resolved_;
}

std::optional<platform::Json> RecordingResolver::rejected() const {
  std::lock_guard lock(mutex_);
  return rejected_;
}

}  // namespace ruvo::updater::testing
