/*
 * Plays the application handle in tests. Windows are owned FakeWindows in a map keyed by label.
 * Each request the code under test makes is appended to a list or counter that the test reads
 * back: events, exit, restart, tray icons, scheme registrations and main-thread work. Each method
 * defined here takes the one mutex.
 */
#include "src/platform/testing/fake_app_handle.hpp"

namespace ruvo::platform::testing {

// The pointer stays valid only until that label is removed or added again; an unknown label gives
// nullptr.
Window* FakeAppHandle::get_window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

base::Result<AppPaths> FakeAppHandle::paths() const {
  std::lock_guard lock(mutex_);
  return paths_;
}

void FakeAppHandle::emit(std::string_view event, const base::Json& payload) {
  std::lock_guard lock(mutex_);
  emitted_.emplace_back(std::string(event), payload);
}

void FakeAppHandle::exit(int code) {
  std::lock_guard lock(mutex_);
  exit_code_ = code;
}

void FakeAppHandle::restart() {
  std::lock_guard lock(mutex_);
  ++restarts_;
}

void FakeAppHandle::run_on_main_thread(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

// A label already present is replaced and its old window destroyed; the reference is taken before
// the unique_ptr moves into the map, and the new window points back at this handle.
FakeWindow& FakeAppHandle::add_window(std::string label) {
  std::lock_guard lock(mutex_);
  auto window = std::make_unique<FakeWindow>(label, this);
  auto& added = *window;
  windows_[std::move(label)] = std::move(window);
  return added;
}

void FakeAppHandle::remove_window(std::string_view label) {
  std::lock_guard lock(mutex_);
  if (auto it = windows_.find(label); it != windows_.end()) windows_.erase(it);
}

void FakeAppHandle::set_paths(base::Result<AppPaths> paths) {
  std::lock_guard lock(mutex_);
  paths_ = std::move(paths);
}

std::vector<std::pair<std::string, base::Json>> FakeAppHandle::emitted() const {
  std::lock_guard lock(mutex_);
  return emitted_;
}

std::optional<int> FakeAppHandle::exit_code() const {
  std::lock_guard lock(mutex_);
  return exit_code_;
}

int FakeAppHandle::restart_count() const {
  std::lock_guard lock(mutex_);
  return restarts_;
}

// The work is swapped out under the lock but run after the lock is released, so it may call back
// into this handle or post more without deadlocking; work posted meanwhile waits for the next
// call.
int FakeAppHandle::run_pending() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    work.swap(pending_);
  }
  for (auto& fn : work) fn();
  return static_cast<int>(work.size());
}

std::vector<std::string> FakeAppHandle::args() const {
  std::lock_guard lock(mutex_);
  return args_;
}

void FakeAppHandle::set_args(std::vector<std::string> args) {
  std::lock_guard lock(mutex_);
  args_ = std::move(args);
}

void FakeAppHandle::fail_tray(std::optional<std::string> error) {
  std::lock_guard lock(mutex_);
  tray_error_ = std::move(error);
}

void FakeAppHandle::fail_scheme_registration(std::optional<std::string> error) {
  std::lock_guard lock(mutex_);
  scheme_error_ = std::move(error);
}

base::Result<> FakeAppHandle::add_tray_icon(TrayIconOptions options) {
  std::lock_guard lock(mutex_);
  if (tray_error_) return std::unexpected(*tray_error_);
  trays_.push_back(std::move(options));
  return {};
}

// The registration is recorded before the armed error is returned, so failed attempts still appear
// in scheme_registrations(); add_tray_icon records only on success.
base::Result<> FakeAppHandle::register_url_scheme(const SchemeRegistration& registration) {
  std::lock_guard lock(mutex_);
  schemes_.push_back(registration);
  if (scheme_error_) return std::unexpected(*scheme_error_);
  return {};
}

}  // namespace ruvo::platform::testing
