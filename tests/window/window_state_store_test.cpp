// Saving and restoring through real files in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "src/main/window_state_store.hpp"
#include "src/platform/logging.hpp"
#include "src/platform/testing/recording_app.hpp"
#include "tests/window/temp_dir.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::RecordingApp;
using Strings = std::vector<std::string>;

// The roaming folder lies several levels deep, so the path call must create missing parents, not
// just one folder.
class WindowStateStore : public ::testing::Test {
 protected:
  void SetUp() override {
    log::init(std::string("warn"), std::string("never"));
    // Only the roaming data folder is set; the store needs no other path.
    app.app_paths = platform::AppPaths{.roaming_data_dir = dir / "deep/config/ai.ruvo.desktop"};
  }
  std::string file() const { return dir / "deep/config/ai.ruvo.desktop/window-state.json"; }
  void write(const std::string& text) {
    std::filesystem::create_directories(dir / "deep/config/ai.ruvo.desktop");
    std::ofstream(file()) << text;
  }
  Strings restore(const platform::testing::RecordingWindow& window) {
    restore_window_state(app);
    return window.requests;
  }

  testing_support::TempDir dir;
  RecordingApp app;
  platform::testing::RecordingWindow& main = app.add_window("main");
};

// Asking for the path creates its folder as a side effect. Without any app paths the answer is
// empty and nothing is logged.
TEST_F(WindowStateStore, ThePathCreatesTheFolderOrNamesNothing) {
  EXPECT_EQ(window_state_path(app), file());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "deep/config/ai.ruvo.desktop"));
  RecordingApp no_paths;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window_state_path(no_paths), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A file in place of the folder makes folder creation fail with "Not a directory". Both failures
// are warnings, not errors passed back.
TEST_F(WindowStateStore, FolderAndWriteFailuresAreWarnedWithTheirTexts) {
  std::ofstream(dir / "file") << "x";
  app.app_paths->roaming_data_dir = dir / "file/ai.ruvo.desktop";
  ::testing::internal::CaptureStderr();
  save_window_state(main);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("] ruvo window-state dir create failed: Not a directory"), std::string::npos) << err;

  app.app_paths->roaming_data_dir = dir / "deep/config/ai.ruvo.desktop";
  // Creating a folder at the state file's own path makes the write fail with "Is a directory".
  std::filesystem::create_directories(file());  // a file that cannot be written
  ::testing::internal::CaptureStderr();
  save_window_state(main);
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo window-state write failed: Is a directory\n"), std::string::npos) << err;
  // Restore then finds a folder instead of a file and issues no requests.
  EXPECT_EQ(restore(main), Strings{});  // and it restores nothing, silently
}

// Not maximized gives size then move, and maximized gives only maximize. An x far left of the only
// screen is replaced by a centred position, and an unknown "theme" key is ignored. A missing y, a
// negative width, a string for maximized or trailing junk each make restore do nothing.
TEST_F(WindowStateStore, RestoreAppliesSizeThenPositionOrMaximisesOnly) {
  struct Case {
    const char* text;
    Strings want;
  };
  const Case cases[] = {
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":false})", {"size 1200x720", "move 100,40"}},
      {R"({"width":1600,"height":1000,"x":10,"y":20,"maximized":true})", {"maximize"}},
      {R"({"width":1300,"height":800,"x":-1500,"y":40,"maximized":false,"theme":"dark"})",
       {"size 1300x800", "move 310,140"}},  // left of the only screen: centred on it
      {R"({"width":800,"height":600,"x":100,"maximized":false})", {}},
      {R"({"width":-800,"height":600,"x":100,"y":40,"maximized":false})", {}},
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":"true"})", {}},
      {R"({"width":800,"height":600,"x":100,"y":40,"maximized":false}])", {}},
  };
  for (const auto& c : cases) {
    write(c.text);
    main.requests.clear();
    EXPECT_EQ(restore(main), c.want) << c.text;
  }
  // A second monitor at x -1920 makes x -1500 visible, so the saved position is kept. The size is
  // still raised from 800x600 to 1200x720.
  main.monitors.push_back({.position = {-1920, 0}, .size = {1920, 1080}});
  write(R"({"width":800,"height":600,"x":-1500,"y":40,"maximized":false})");
  main.requests.clear();
  EXPECT_EQ(restore(main), (Strings{"size 1200x720", "move -1500,40"}));
}

// Without a state file there are no requests. An app with paths but no window returns quietly.
TEST_F(WindowStateStore, RestoreWithoutFileOrWindowDoesNothing) {
  EXPECT_EQ(restore(main), Strings{});
  RecordingApp windowless;
  windowless.app_paths = app.app_paths;
  restore_window_state(windowless);
}

}  // namespace
}  // namespace ruvo::shell
