// An application handle for update-command tests: the application's identity with the test's updater
// settings, work posted to the main thread kept until the test runs it, and exits and restarts recorded.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::updater::testing {

// The updater settings the application ships with (as the configuration builds them from the
// deployment settings), for tests to start from.
platform::Json shipped_updater_settings();

class FakeAppHandle final : public platform::AppHandle {
 public:
  explicit FakeAppHandle(platform::Json updater_settings);

  platform::Window* get_window(std::string_view) override { return nullptr; }
  platform::ManagedState& state() override { return state_; }
  const context::AppContext& context() const override { return context_; }
  platform::Result<platform::AppPaths> paths() const override { return platform::AppPaths{}; }
  void emit(std::string_view, const platform::Json&) override {}
  void exit(int code) override;
  void restart() override;
  void run_on_main_thread(std::function<void()> fn) override;

  // Runs what was posted to the main thread, in order.
  void run_main_thread_tasks();
  std::size_t pending_main_thread_tasks() const;
  std::vector<int> exit_codes() const;
  int restarts() const;

 private:
  mutable std::mutex mutex_;
  context::AppContext context_;
  platform::ManagedState state_;
  std::vector<std::function<void()>> main_thread_tasks_;
  std::vector<int> exit_codes_;
  int restarts_ = 0;
};

// Records the one answer a command gives.
class RecordingResolver final : public platform::Resolver {
 public:
  void resolve(const platform::Json& value) override;
  void reject(const platform::Json& error) override;

  int answers() const;
  std::optional<platform::Json> resolved() const;
  std::optional<platform::Json> rejected() const;

 private:
  mutable std::mutex mutex_;
  int answers_ = 0;
  std::optional<platform::Json> resolved_;
  std::optional<platform::Json> rejected_;
};

}  // namespace ruvo::updater::testing
