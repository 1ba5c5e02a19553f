/*
 * Simulates a window for tests by keeping a State, sending every mutating request through change
 * and every query through query. Both take the lock and record the request's name. Both refuse
 * with "<name> failed" when fail() has named the request, and then the state is left untouched.
 * Otherwise change applies a lambda to the state, and query reads a value from it. url and eval
 * bypass that path, so they are never recorded and never fail.
 */
#include "src/platform/testing/fake_window.hpp"

namespace ruvo::platform::testing {

// Called with mutex_ already held by change or query; a request is recorded even when it is made
// to fail, so requests() shows every attempt.
bool FakeWindow::record(std::string_view request) const {
  requests_.emplace_back(request);
  return !failing_.contains(request);
}

base::Result<> FakeWindow::change(std::string_view request, const std::function<void(State&)>& apply) {
  std::lock_guard lock(mutex_);
  if (!record(request)) return std::unexpected(std::string(request) + " failed");
  apply(state_);
  return {};
}

template <typename T>
base::Result<T> FakeWindow::query(std::string_view request, const std::function<T(const State&)>& get) const {
  std::lock_guard lock(mutex_);
  if (!record(request)) return std::unexpected(std::string(request) + " failed");
  return get(state_);
}

base::Result<> FakeWindow::show() {
  return change("show", [](State& s) { s.visible = true; });
}
base::Result<> FakeWindow::hide() {
  // Hiding also drops focus, so is_focused reads false until set_focus is called again.
  return change("hide", [](State& s) {
    s.visible = false;
    s.focused = false;
  });
}
base::Result<> FakeWindow::set_focus() {
  return change("set_focus", [](State& s) { s.focused = true; });
}
base::Result<> FakeWindow::unminimize() {
  return change("unminimize", [](State& s) { s.minimized = false; });
}
base::Result<> FakeWindow::minimize() {
  return change("minimize", [](State& s) { s.minimized = true; });
}
base::Result<> FakeWindow::maximize() {
  return change("maximize", [](State& s) { s.maximized = true; });
}
base::Result<> FakeWindow::unmaximize() {
  return change("unmaximize", [](State& s) { s.maximized = false; });
}
base::Result<> FakeWindow::close() {
  return change("close", [](State& s) { s.closed = true; });
}
base::Result<> FakeWindow::set_title(std::string_view title) {
  // Capturing title by reference is enough because change runs the lambda before returning.
  return change("set_title", [&](State& s) { s.title = std::string(title); });
}
base::Result<> FakeWindow::set_size(PhysicalSize size) {
  return change("set_size", [&](State& s) { s.size = size; });
}
base::Result<> FakeWindow::set_position(PhysicalPosition position) {
  return change("set_position", [&](State& s) { s.position = position; });
}

base::Result<std::string> FakeWindow::title() const {
  return query<std::string>("title", [](const State& s) { return s.title; });
}
base::Result<PhysicalSize> FakeWindow::inner_size() const {
  return query<PhysicalSize>("inner_size", [](const State& s) { return s.size; });
}
base::Result<PhysicalPosition> FakeWindow::outer_position() const {
  return query<PhysicalPosition>("outer_position", [](const State& s) { return s.position; });
}
base::Result<bool> FakeWindow::is_visible() const {
  return query<bool>("is_visible", [](const State& s) { return s.visible; });
}
base::Result<bool> FakeWindow::is_minimized() const {
  return query<bool>("is_minimized", [](const State& s) { return s.minimized; });
}
base::Result<bool> FakeWindow::is_maximized() const {
  return query<bool>("is_maximized", [](const State& s) { return s.maximized; });
}
base::Result<bool> FakeWindow::is_focused() const {
  return query<bool>("is_focused", [](const State& s) { return s.focused; });
}
base::Result<double> FakeWindow::scale_factor() const {
  return query<double>("scale_factor", [](const State& s) { return s.scale_factor; });
}
// With no monitors the result is an empty optional rather than an error; otherwise it is the first
// monitor.
base::Result<std::optional<Monitor>> FakeWindow::current_monitor() const {
  return query<std::optional<Monitor>>("current_monitor", [](const State& s) {
    return s.monitors.empty() ? std::optional<Monitor>() : s.monitors.front();
  });
}
base::Result<std::vector<Monitor>> FakeWindow::available_monitors() const {
  return query<std::vector<Monitor>>("available_monitors", [](const State& s) { return s.monitors; });
}
// Reports the same first monitor as current_monitor, so State.monitors.front() plays both roles.
base::Result<std::optional<Monitor>> FakeWindow::primary_monitor() const {
  return query<std::optional<Monitor>>("primary_monitor", [](const State& s) {
    return s.monitors.empty() ? std::optional<Monitor>() : s.monitors.front();
  });
}

std::string FakeWindow::url() const {
  std::lock_guard lock(mutex_);
  return state_.url;
}

// Scripts are only stored for evaluated_scripts(); nothing runs them and they do not appear in
// requests().
void FakeWindow::eval(std::string_view script) {
  std::lock_guard lock(mutex_);
  scripts_.emplace_back(script);
}

// Names go into a set, so repeating one has no further effect, and nothing defined here removes a
// name again.
void FakeWindow::fail(std::string request) {
  std::lock_guard lock(mutex_);
  failing_.insert(std::move(request));
}

std::vector<std::string> FakeWindow::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> FakeWindow::evaluated_scripts() const {
  std::lock_guard lock(mutex_);
  return scripts_;
}

// Returns a copy taken under the lock, so later requests do not change it.
FakeWindow::State FakeWindow::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void FakeWindow::set_state(State state) {
  std::lock_guard lock(mutex_);
  state_ = std::move(state);
}

}  // namespace ruvo::platform::testing
