// The main window's events: closing, resizing and moving.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/shell/tray_menu.hpp"
#include "tests/shell/shell_handlers.hpp"
#include "tests/shell/window_changes.hpp"
#include "tests/support/files.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;
using test_support::read_file;
using testing::changes;
using testing::ShellHandlers;
using Strings = std::vector<std::string>;

TEST_F(ShellHandlers, CloseSavesThenHidesWhileTheTrayExistsAndLetsTheCloseProceedWithoutIt) {
  // Each pass uses its own app handle, so TrayAvailable is managed on a fresh state and the two
  // cases cannot affect each other.
  for (bool tray : {true, false}) {
    FakeAppHandle local;
    local.set_paths(paths());
    auto& window = local.add_window("main");
    set(window, [](auto& s) {
      s.size = {1300, 800};
      s.position = {50, 60};
    });
    local.state().manage(TrayAvailable{tray});
    platform::CloseRequest close;
    on_main_window_event(window, {.kind = platform::WindowEvent::Kind::CloseRequested}, close);
    // Only an available tray prevents the close and hides the window; without it the window is
    // left as it is.
    EXPECT_EQ(close.prevented(), tray);
    EXPECT_EQ(changes(window), tray ? Strings{"hide"} : Strings{});
    // The window state is saved in both cases, before the tray decides what happens next.
    EXPECT_EQ(read_file(state_file()), R"({"width":1300,"height":800,"x":50,"y":60,"maximized":false})");
    // Removing the file lets the next pass show a fresh write.
    std::filesystem::remove(state_file());
  }
  // Without any flag managed the close proceeds too.
  platform::CloseRequest close;
  // The fixture's app manages no TrayAvailable at all, and a missing flag counts as no tray.
  on_main_window_event(main, {.kind = platform::WindowEvent::Kind::CloseRequested}, close);
  EXPECT_FALSE(close.prevented());
}

TEST_F(ShellHandlers, ResizeAndMoveSaveButOtherEventsAndMinimisedWindowsDoNot) {
  using Kind = platform::WindowEvent::Kind;
  platform::CloseRequest close;
  set(main, [](auto& s) { s.minimized = true; });
  // A minimised window's move is not saved.
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  set(main, [](auto& s) { s.minimized = false; });
  // Focus, destroy and scale changes never save, even for a normal window.
  for (Kind kind : {Kind::Focused, Kind::Destroyed, Kind::ScaleFactorChanged})
    on_main_window_event(main, {.kind = kind}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  set(main, [](auto& s) {
    s.maximized = true;
    s.size = {1920, 1050};
  });
  on_main_window_event(main, {.kind = Kind::Resized}, close);
  // A maximised window still records its size, here 1920 by 1050, together with maximized true.
  EXPECT_EQ(read_file(state_file()), R"({"width":1920,"height":1050,"x":0,"y":0,"maximized":true})");
  // With every reading failing the save still happens, falling back to 1440 by 900 and not
  // maximised.
  for (const char* reading : {"is_maximized", "inner_size", "outer_position"}) main.fail(reading);  // fall back
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_EQ(read_file(state_file()), R"({"width":1440,"height":900,"x":0,"y":0,"maximized":false})");
  // None of these events changed the main window.
  EXPECT_TRUE(changes(main).empty());
}

}  // namespace
}  // namespace ruvo::shell
