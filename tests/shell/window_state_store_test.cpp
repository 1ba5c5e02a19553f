// Saving and restoring through real files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/base/logging.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "src/shell/window_state_store.hpp"
#include "tests/shell/window_changes.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::FakeAppHandle;
using testing::changes;
using Strings = std::vector<std::string>;

// Each test gets a temporary folder, a FakeAppHandle, and one 1920x1080 screen at the origin that
// restore_fresh gives to every new window.
class WindowStateStore : public ::testing::Test {
 protected:
  void SetUp() override {
    base::log::init(std::string("warn"), std::string("never"));
    // The roaming folder lies several levels below the temporary folder and does not exist yet, so
    // saving or asking for the path has to create it.
    set_roaming(dir / "deep/config/ai.ruvo.desktop");
  }
  void set_roaming(std::string folder) { app.set_paths(platform::AppPaths{.roaming_data_dir = std::move(folder)}); }
  std::string file() const { return dir / "deep/config/ai.ruvo.desktop/window-state.json"; }
  void write(const std::string& text) {
    std::filesystem::create_directories(dir / "deep/config/ai.ruvo.desktop");
    std::ofstream(file()) << text;
  }
  Strings restore_fresh() {
    // Because the window is new, changes() reports only the requests made by this restore.
    auto& window = app.add_window("main");  // replaces the one before, with no requests yet
    // The screens are set before restoring, because the restored position is checked against them.
    window.set_state(monitors_state(window.state()));
    restore_window_state(app);
    return changes(window);
  }
  platform::testing::FakeWindow::State monitors_state(platform::testing::FakeWindow::State state) const {
    state.monitors = monitors;
    return state;
  }

  test_support::TempDir dir;
  FakeAppHandle app;
  std::vector<platform::Monitor> monitors{{.position = {0, 0}, .size = {1920, 1080}}};
};

// Asking for the path creates the roaming folder as a side effect. When the paths cannot be read,
// it returns nullopt and logs nothing.
TEST_F(WindowStateStore, ThePathCreatesTheFolderOrNamesNothing) {
  EXPECT_EQ(window_state_path(app), file());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "deep/config/ai.ruvo.desktop"));
  FakeAppHandle no_paths;
  no_paths.set_paths(std::unexpected("no roaming folder"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window_state_path(no_paths), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(WindowStateStore, FolderAndWriteFailuresAreWarnedWithTheirTexts) {
  auto& main = app.add_window("main");
  // A plain file sits where a folder is needed, so creating the folders fails with "Not a
  // directory", and that text appears in the warning.
  std::ofstream(dir / "file") << "x";
  set_roaming(dir / "file/ai.ruvo.desktop");
  ::testing::internal::CaptureStderr();
  save_window_state(main);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("] ruvo window-state dir create failed: Not a directory"), std::string::npos) << err;

  set_roaming(dir / "deep/config/ai.ruvo.desktop");
  // A folder occupies the file's own path, so opening it for writing fails with "Is a directory".
  std::filesystem::create_directories(file());  // a file that cannot be written
  ::testing::internal::CaptureStderr();
  save_window_state(main);
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo window-state write failed: Is a directory\n"), std::string::npos) << err;
  EXPECT_EQ(restore_fresh(), Strings{});  // and it restores nothing, silently
}

TEST_F(WindowStateStore, RestoreAppliesSizeThenPositionOrMaximisesOnly) {
  struct Case {
    const char* text;
    Strings want;
  };
  // 800x600 is raised to 1200x720. A maximised record only maximises. 1300x800 at x=-1500 lies off
  // the single screen, so it is centred: (1920-1300)/2=310 and (1080-800)/2=140, and the extra
  // "theme" key is ignored. A missing y, a negative width, a quoted boolean or trailing text
  // rejects the whole file.
  const Case cases[] = {
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":false})", {"set_size 1200x720", "set_position 100,40"}},
      {R"({"width":1600,"height":1000,"x":10,"y":20,"maximized":true})", {"maximize"}},
      {R"({"width":1300,"height":800,"x":-1500,"y":40,"maximized":false,"theme":"dark"})",
       {"set_size 1300x800", "set_position 310,140"}},  // left of the only screen: centred on it
      {R"({"width":800,"height":600,"x":100,"maximized":false})", {}},
      {R"({"width":-800,"height":600,"x":100,"y":40,"maximized":false})", {}},
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":"true"})", {}},
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":false}])", {}},
  };
  for (const auto& c : cases) {
    write(c.text);
    EXPECT_EQ(restore_fresh(), c.want) << c.text;
  }
  // A second screen spanning x from -1920 to 0 now contains x=-1500, so the saved position is
  // kept.
  monitors.push_back({.position = {-1920, 0}, .size = {1920, 1080}});
  write(R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":false})");
  EXPECT_EQ(restore_fresh(), (Strings{"set_size 1200x720", "set_position -1500,40"}));
}

TEST_F(WindowStateStore, RestoreWithoutFileOrWindowDoesNothing) {
  EXPECT_EQ(restore_fresh(), Strings{});
  // A handle with no window has nothing to restore into, even with a valid file present, and the
  // call must simply return.
  FakeAppHandle windowless;
  windowless.set_paths(platform::AppPaths{.roaming_data_dir = dir / "deep/config/ai.ruvo.desktop"});
  write(R"({"width":800,"height":600,"x":100,"y":40,"maximized":false})");
  restore_window_state(windowless);
}

}  // namespace
}  // namespace ruvo::shell
