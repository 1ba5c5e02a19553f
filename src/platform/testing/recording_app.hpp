// An application handle and a window that record what handlers ask of them, for unit tests of the
// shell's handlers without a display.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

class RecordingWindow final : public Window {
 public:
  explicit RecordingWindow(std::string label, AppHandle* app = nullptr) : label_(std::move(label)), app_(app) {}

  // Requests, in order: "unminimize", "show", "focus", "hide", "maximize", "size 1200x720", "move 10,20" …
  std::vector<std::string> requests;
  // Requests that fail (by name, as recorded above without arguments).
  std::vector<std::string> failing;

  // What the window reports; an unset reading fails.
  std::optional<PhysicalSize> size = PhysicalSize{1440, 900};
  std::optional<PhysicalPosition> position = PhysicalPosition{0, 0};
  std::optional<bool> maximized = false;
  bool visible = true;
  bool minimized = false;
  std::vector<Monitor> monitors{{.position = {0, 0}, .size = {1920, 1080}}};

  const std::string& label() const override { return label_; }
  AppHandle* app() override { return app_; }
  Result<> show() override;
  Result<> hide() override;
  Result<> set_focus() override;
  Result<> unminimize() override;
  Result<> minimize() override;
  Result<> maximize() override;
  Result<> unmaximize() override;
  Result<> close() override;
  Result<> set_title(std::string_view title) override;
  Result<> set_size(PhysicalSize size) override;
  Result<> set_position(PhysicalPosition position) override;
  Result<std::string> title() const override { return std::string(); }
  Result<PhysicalSize> inner_size() const override;
  Result<PhysicalPosition> outer_position() const override;
  Result<bool> is_visible() const override { return visible; }
  Result<bool> is_minimized() const override { return minimized; }
  Result<bool> is_maximized() const override;
  Result<bool> is_focused() const override { return false; }
  Result<double> scale_factor() const override { return 1.0; }
  Result<std::optional<Monitor>> current_monitor() const override;
  Result<std::vector<Monitor>> available_monitors() const override { return monitors; }
  Result<std::optional<Monitor>> primary_monitor() const override;
  std::string url() const override { return {}; }
  void eval(std::string_view) override {}

 private:
  Result<> record(std::string name, std::string detail = {});

  std::string label_;
  AppHandle* app_;
};

struct EmittedEvent {
  std::string event;
  Json payload;
};

class RecordingApp final : public AppHandle {
 public:
  RecordingApp();

  // Adds a window that knows this application.
  RecordingWindow& add_window(std::string label);

  std::optional<AppPaths> app_paths;  // unset: paths() fails
  std::vector<std::string> process_args;
  std::optional<std::string> tray_error;    // add_tray_icon fails with this
  std::optional<std::string> scheme_error;  // register_url_scheme fails with this

  std::vector<TrayIconSpec> trays;
  std::vector<SchemeRegistration> schemes;
  std::vector<EmittedEvent> emitted;
  std::vector<int> exits;

  Window* get_window(std::string_view label) override;
  ManagedState& state() override { return state_; }
  const context::AppContext& context() const override { return context_; }
  Result<AppPaths> paths() const override;
  std::vector<std::string> args() const override { return process_args; }
  void emit(std::string_view event, const Json& payload) override;
  void exit(int code) override { exits.push_back(code); }
  void restart() override {}
  void run_on_main_thread(std::function<void()> fn) override { fn(); }
  Result<> add_tray_icon(TrayIconSpec spec) override;
  Result<> register_url_scheme(const SchemeRegistration& registration) override;

 private:
  context::AppContext context_;
  ManagedState state_;
  std::map<std::string, std::unique_ptr<RecordingWindow>, std::less<>> windows_;
};

}  // namespace ruvo::platform::testing
