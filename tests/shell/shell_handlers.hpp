// The shell's handlers against a fake application: its main window, its paths in a temporary folder,
// and the window-state file there.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/base/logging.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "src/shell/app_hooks.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::shell::testing {

using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;

// Each test gets a new temporary folder, a FakeAppHandle built from an empty application context,
// and a window labelled "main" whose size starts at 1440x900.
class ShellHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Logging is set to warn level with no colour, so tests can search stderr for the plain "WARN
    // ruvo_desktop]" prefix.
    base::log::init(std::string("warn"), std::string("never"));
    app.set_paths(paths());
    set(main, [](auto& s) { s.size = {1440, 900}; });
  }
  platform::AppPaths paths() const {
    return {.roaming_data_dir = dir / "config/ai.ruvo.desktop",
            .local_data_dir = dir / "data/ai.ruvo.desktop",
            .executable = "/opt/Ruvo/ruvo-desktop"};
  }
  // A FakeWindow's state is changed by editing a copy of it and writing the copy back with
  // set_state.
  static void set(FakeWindow& window, const std::function<void(FakeWindow::State&)>& change) {
    auto state = window.state();
    change(state);
    window.set_state(state);
  }
  // This is the roaming folder from paths() plus the file name, so a file written here is what
  // setup restores from.
  std::string state_file() const { return dir / "config/ai.ruvo.desktop/window-state.json"; }
  // Stderr is captured around setup_app so that tests can search the warnings it logged.
  std::string run_setup() {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(setup_app(app));
    return ::testing::internal::GetCapturedStderr();
  }

  test_support::TempDir dir;
  FakeAppHandle app{context::build_app_context({})};
  // main is declared after app because its initialiser calls app.add_window.
  FakeWindow& main = app.add_window("main");
};

}  // namespace ruvo::shell::testing
