// An application handle for tests: windows are FakeWindows added by the test, and every request to
// the application (events, exit, restart, work posted to the main thread) is recorded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/platform/testing/fake_window.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

class FakeAppHandle final : public AppHandle {
 public:
  FakeAppHandle() = default;
  explicit FakeAppHandle(context::AppContext context) : context_(std::move(context)) {}

  Window* get_window(std::string_view label) override;
  ManagedState& state() override { return state_; }
  const context::AppContext& context() const override { return context_; }
  base::Result<AppPaths> paths() const override;
  void emit(std::string_view event, const base::Json& payload) override;
  void exit(int code) override;
  void restart() override;
  void run_on_main_thread(std::function<void()> fn) override;
  std::vector<std::string> args() const override;
  base::Result<> add_tray_icon(TrayIconOptions options) override;
  base::Result<> register_url_scheme(const SchemeRegistration& registration) override;

  // Adds a window that belongs to this application.
  FakeWindow& add_window(std::string label);
  void remove_window(std::string_view label);
  void set_paths(base::Result<AppPaths> paths);
  void set_args(std::vector<std::string> args);
  // The tray icon and the scheme registration fail with these texts; unset, they succeed.
  void fail_tray(std::optional<std::string> error);
  void fail_scheme_registration(std::optional<std::string> error);

  std::vector<std::pair<std::string, base::Json>> emitted() const;
  std::optional<int> exit_code() const;
  int restart_count() const;
  const std::vector<TrayIconOptions>& trays() const { return trays_; }
  const std::vector<SchemeRegistration>& scheme_registrations() const { return schemes_; }
  // Runs the work posted with run_on_main_thread so far, on the calling thread; returns how many ran.
  int run_pending();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<FakeWindow>, std::less<>> windows_;
  ManagedState state_;
  context::AppContext context_;
  base::Result<AppPaths> paths_ = AppPaths{};
  std::vector<std::pair<std::string, base::Json>> emitted_;
  std::optional<int> exit_code_;
  int restarts_ = 0;
  std::vector<std::function<void()>> pending_;
  std::vector<std::string> args_;
  std::optional<std::string> tray_error_;
  std::optional<std::string> scheme_error_;
  std::vector<TrayIconOptions> trays_;
  std::vector<SchemeRegistration> schemes_;
};

}  // namespace ruvo::platform::testing
