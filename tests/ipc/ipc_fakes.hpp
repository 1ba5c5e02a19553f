// A window and an application handle that record what the IPC layer asks of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

class RecordingWindow final : public Window {
 public:
  explicit RecordingWindow(std::string label) : label_(std::move(label)) {}
  const std::string& label() const override { return label_; }
  Result<> show() override { return record("show"); }
  Result<> hide() override { return record("hide"); }
  Result<> set_focus() override { return record("set_focus"); }
  Result<> unminimize() override { return record("unminimize"); }
  Result<> minimize() override { return record("minimize"); }
  Result<> maximize() override { return record("maximize"); }
  Result<> unmaximize() override { return record("unmaximize"); }
  Result<> close() override { return record("close"); }
  Result<> set_title(std::string_view t) override { return record("set_title:" + std::string(t)); }
  Result<> set_size(PhysicalSize s) override {
    return record("set_size:" + std::to_string(s.width) + "x" + std::to_string(s.height));
  }
  Result<> set_position(PhysicalPosition p) override {
    return record("set_position:" + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  Result<std::string> title() const override { return std::string("Ruvo"); }
  Result<PhysicalSize> inner_size() const override { return PhysicalSize{1440, 900}; }
  Result<PhysicalPosition> outer_position() const override { return PhysicalPosition{10, 20}; }
  Result<bool> is_visible() const override { return true; }
  Result<bool> is_minimized() const override { return false; }
  Result<bool> is_maximized() const override { return false; }
  Result<bool> is_focused() const override { return true; }
  Result<double> scale_factor() const override { return 1.0; }
  Result<std::optional<Monitor>> current_monitor() const override { return std::optional<Monitor>{}; }
  Result<std::vector<Monitor>> available_monitors() const override { return std::vector<Monitor>{}; }
  Result<std::optional<Monitor>> primary_monitor() const override { return std::optional<Monitor>{}; }
  std::string url() const override { return "app://localhost/index.html"; }
  void eval(std::string_view script) override { scripts.emplace_back(script); }

  std::vector<std::string> calls;
  std::vector<std::string> scripts;

 private:
  Result<> record(std::string call) {
    calls.push_back(std::move(call));
    return {};
  }
  std::string label_;
};

class RecordingApp final : public AppHandle {
 public:
  RecordingApp() { context_.config.version = "1.0.40"; }
  Window* get_window(std::string_view label) override {
    auto it = windows.find(std::string(label));
    return it == windows.end() ? nullptr : &it->second;
  }
  ManagedState& state() override { return state_; }
  const context::AppContext& context() const override { return context_; }
  Result<AppPaths> paths() const override { return std::unexpected("none"); }
  void emit(std::string_view, const Json&) override {}
  void exit(int) override {}
  void restart() override {}
  void run_on_main_thread(std::function<void()> fn) override { fn(); }

  std::map<std::string, RecordingWindow> windows;

 private:
  context::AppContext context_;
  ManagedState state_;
};

}  // namespace ruvo::platform::testing
