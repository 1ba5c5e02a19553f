/*
 * Implements the recording test doubles. Each window request (show, size, move and the rest) goes
 * through record, which appends a request string and fails when that request's name is listed in
 * `failing`. The size, position and maximized readings return their preset optional field, or an
 * error when the field is unset. The application keeps windows by label and appends emitted
 * events, tray specs and scheme registrations to public vectors. A set error field makes the tray
 * or scheme call fail. A test sets these fields, runs a handler, then inspects what was recorded.
 */
#include "src/platform/testing/recording_app.hpp"

#include <algorithm>

namespace ruvo::platform::testing {
namespace {

// Turns an unset optional into the error "cannot read <what>", so a test that clears a field makes
// the matching query fail.
template <typename T>
Result<T> reading(const std::optional<T>& value, std::string_view what) {
  if (!value) return std::unexpected("cannot read " + std::string(what));
  return *value;
}

}  // namespace

Result<> RecordingWindow::record(std::string name, std::string detail) {
  // Matching uses the bare name, so "size" fails every set_size whatever its dimensions; the
  // outcome is decided first, but the request is still recorded when it fails.
  const bool fails = std::find(failing.begin(), failing.end(), name) != failing.end();
  // Example: set_size({1200, 720}) records "size 1200x720", while show records just "show" because
  // its detail is empty.
  requests.push_back(detail.empty() ? name : name + " " + detail);
  if (fails) return std::unexpected(name + " failed");
  return {};
}

Result<> RecordingWindow::show() { return record("show"); }
Result<> RecordingWindow::hide() { return record("hide"); }
Result<> RecordingWindow::set_focus() { return record("focus"); }
Result<> RecordingWindow::unminimize() { return record("unminimize"); }
Result<> RecordingWindow::minimize() { return record("minimize"); }
Result<> RecordingWindow::maximize() { return record("maximize"); }
Result<> RecordingWindow::unmaximize() { return record("unmaximize"); }
Result<> RecordingWindow::close() { return record("close"); }
Result<> RecordingWindow::set_title(std::string_view title) { return record("title", std::string(title)); }
Result<> RecordingWindow::set_size(PhysicalSize s) {
  return record("size", std::to_string(s.width) + "x" + std::to_string(s.height));
}
Result<> RecordingWindow::set_position(PhysicalPosition p) {
  return record("move", std::to_string(p.x) + "," + std::to_string(p.y));
}
Result<PhysicalSize> RecordingWindow::inner_size() const { return reading(size, "size"); }
Result<PhysicalPosition> RecordingWindow::outer_position() const { return reading(position, "position"); }
Result<bool> RecordingWindow::is_maximized() const { return reading(maximized, "maximized"); }
Result<std::optional<Monitor>> RecordingWindow::current_monitor() const {
  // Only the first monitor counts as current; an empty list reports no monitor rather than an
  // error.
  return monitors.empty() ? std::optional<Monitor>{} : std::optional<Monitor>(monitors.front());
}
Result<std::optional<Monitor>> RecordingWindow::primary_monitor() const { return current_monitor(); }

namespace {

// The parts of the configuration the shell's handlers read.
context::AppContext handler_context() {
  context::AppContext c;
  c.config.product_name = std::string(context::kProductName);
  c.config.version = std::string(context::kVersion);
  c.config.identifier = std::string(context::kIdentifier);
  c.config.facilities.deep_link = {{"desktop", {{"schemes", {"ruvo"}}}}};
  c.icon = context::default_icon();
  return c;
}

}  // namespace

RecordingApp::RecordingApp() : context_(handler_context()) {}

RecordingWindow& RecordingApp::add_window(std::string label) {
  // The window gets a pointer back to this application, so handlers reach it through app(); the
  // map below owns the window.
  auto window = std::make_unique<RecordingWindow>(label, this);
  auto& ref = *window;
  // Adding a label that already exists destroys the earlier window, so a reference returned for it
  // before now dangles.
  windows_[label] = std::move(window);
  return ref;
}

Window* RecordingApp::get_window(std::string_view label) {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

Result<AppPaths> RecordingApp::paths() const { return reading(app_paths, "paths"); }

void RecordingApp::emit(std::string_view event, const Json& payload) {
  emitted.push_back({std::string(event), payload});
}

Result<> RecordingApp::add_tray_icon(TrayIconSpec spec) {
  // A set tray_error fails before the spec is kept, so trays stays unchanged.
  if (tray_error) return std::unexpected(*tray_error);
  trays.push_back(std::move(spec));
  return {};
}

Result<> RecordingApp::register_url_scheme(const SchemeRegistration& registration) {
  // Unlike add_tray_icon, the registration is recorded even when scheme_error makes the call fail.
  schemes.push_back(registration);
  if (scheme_error) return std::unexpected(*scheme_error);
  return {};
}

}  // namespace ruvo::platform::testing
