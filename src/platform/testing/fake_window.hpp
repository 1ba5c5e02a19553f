// A window for tests: it keeps a simple state, records every request by name in order, and fails the
// requests it is told to fail.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

class FakeWindow final : public Window {
 public:
  explicit FakeWindow(std::string label, AppHandle* app = nullptr) : label_(std::move(label)), app_(app) {}

  const std::string& label() const override { return label_; }
  AppHandle* app() override { return app_; }

  base::Result<> show() override;
  base::Result<> hide() override;
  base::Result<> set_focus() override;
  base::Result<> unminimize() override;
  base::Result<> minimize() override;
  base::Result<> maximize() override;
  base::Result<> unmaximize() override;
  base::Result<> close() override;
  base::Result<> set_title(std::string_view title) override;
  base::Result<> set_size(PhysicalSize size) override;
  base::Result<> set_position(PhysicalPosition position) override;

  base::Result<std::string> title() const override;
  base::Result<PhysicalSize> inner_size() const override;
  base::Result<PhysicalPosition> outer_position() const override;
  base::Result<bool> is_visible() const override;
  base::Result<bool> is_minimized() const override;
  base::Result<bool> is_maximized() const override;
  base::Result<bool> is_focused() const override;
  base::Result<double> scale_factor() const override;
  base::Result<std::optional<Monitor>> current_monitor() const override;
  base::Result<std::vector<Monitor>> available_monitors() const override;
  base::Result<std::optional<Monitor>> primary_monitor() const override;

  std::string url() const override;
  void eval(std::string_view script) override;

  // Requests named here (e.g. "show") fail with "<name> failed" and change nothing.
  void fail(std::string request);
  // The names of the requests made so far, queries included, in order.
  std::vector<std::string> requests() const;
  std::vector<std::string> evaluated_scripts() const;

  // State, as the requests leave it; tests may also set it directly.
  struct State {
    std::string title;
    PhysicalSize size{800, 600};
    PhysicalPosition position{0, 0};
    bool visible = true;
    bool minimized = false;
    bool maximized = false;
    bool focused = false;
    bool closed = false;
    double scale_factor = 1.0;
    std::vector<Monitor> monitors{Monitor{{0, 0}, {1920, 1080}, 1.0}};
    std::string url;
  };
  State state() const;
  void set_state(State state);

 private:
  // Records `request`; false when it is to fail.
  bool record(std::string_view request) const;
  base::Result<> change(std::string_view request, const std::function<void(State&)>& apply);
  template <typename T>
  base::Result<T> query(std::string_view request, const std::function<T(const State&)>& get) const;

  std::string label_;
  AppHandle* app_;
  mutable std::mutex mutex_;
  mutable std::vector<std::string> requests_;
  std::vector<std::string> scripts_;
  std::set<std::string, std::less<>> failing_;
  State state_;
};

}  // namespace ruvo::platform::testing
