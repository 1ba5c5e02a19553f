// The setup hook, the tray handlers, the close handler and the second-start handler against a
// recording application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/main/app_hooks.hpp"
#include "src/main/reveal_main_window.hpp"
#include "src/main/tray_menu.hpp"
#include "src/platform/deep_link.hpp"
#include "src/platform/logging.hpp"
#include "src/platform/testing/recording_app.hpp"
#include "tests/window/temp_dir.hpp"

namespace ruvo::shell {
namespace {

using platform::TrayIconEvent;
using platform::testing::RecordingApp;
using platform::testing::RecordingWindow;
using Strings = std::vector<std::string>;

using testing_support::read_file;

class ShellHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    log::init(std::string("warn"), std::string("never"));
    app.app_paths = platform::AppPaths{.roaming_data_dir = dir / "config/ai.ruvo.desktop",
                                       .local_data_dir = dir / "data/ai.ruvo.desktop",
                                       .executable = "/opt/Ruvo/ruvo-desktop"};
  }
  std::string state_file() const { return dir / "config/ai.ruvo.desktop/window-state.json"; }
  std::string run_setup() {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(setup_app(app));
    return ::testing::internal::GetCapturedStderr();
  }

  testing_support::TempDir dir;
  RecordingApp app;
  RecordingWindow& main = app.add_window("main");
};

TEST_F(ShellHandlers, SetupAddsTheTrayThenRestoresThenRegistersTheScheme) {
  std::filesystem::create_directories(dir / "config/ai.ruvo.desktop");
  std::ofstream(state_file()) << R"({"width":800,"height":600,"x":100,"y":40,"maximized":false})";
  EXPECT_EQ(run_setup(), "");

  ASSERT_EQ(app.trays.size(), 1u);
  const auto& tray = app.trays[0];
  EXPECT_EQ(tray.id, "ruvo-tray");
  ASSERT_EQ(tray.menu.size(), 2u);
  EXPECT_EQ(tray.menu[0].id, "show");
  EXPECT_EQ(tray.menu[0].text, "Open Ruvo");
  EXPECT_EQ(tray.menu[1].id, "quit");
  EXPECT_EQ(tray.menu[1].text, "Quit");
  EXPECT_TRUE(tray.menu[0].enabled && tray.menu[1].enabled);
  EXPECT_FALSE(tray.menu_on_left_click);
  ASSERT_TRUE(tray.icon);
  EXPECT_EQ(tray.icon->rgba, app.context().icon.rgba);
  ASSERT_NE(app.state().try_get<TrayAvailable>(), nullptr);
  EXPECT_TRUE(app.state().try_get<TrayAvailable>()->value);

  EXPECT_EQ(main.requests, (Strings{"size 1200x720", "move 100,40"}));

  ASSERT_EQ(app.schemes.size(), 1u);
  EXPECT_EQ(app.schemes[0].scheme, "ruvo");
  EXPECT_EQ(app.schemes[0].identifier, "ai.ruvo.desktop");
  EXPECT_EQ(app.schemes[0].description, "URL:ai.ruvo.desktop protocol");
  EXPECT_EQ(app.schemes[0].executable, "/opt/Ruvo/ruvo-desktop");
}

TEST_F(ShellHandlers, SetupLogsTrayAndSchemeFailuresAndStillSucceeds) {
  app.tray_error = "no system tray host is running";
  app.scheme_error = "Permission denied";
  std::string err = run_setup();
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo tray icon setup failed: no system tray host is running\n"), std::string::npos)
      << err;
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo deep-link scheme registration failed: Permission denied\n"),
            std::string::npos)
      << err;
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
  EXPECT_TRUE(main.requests.empty());  // no saved geometry: nothing applied, silently
}

TEST_F(ShellHandlers, AnExistingTrayFlagStays) {
  app.state().manage(TrayAvailable{false});
  run_setup();
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
}

TEST_F(ShellHandlers, TrayMenuQuitsOrRevealsByExactId) {
  main.failing = {"unminimize", "show"};  // each request is made even when the one before fails
  on_tray_menu_event(app, {"show"});
  EXPECT_EQ(main.requests, (Strings{"unminimize", "show", "focus"}));
  on_tray_menu_event(app, {"Quit"});
  on_tray_menu_event(app, {"hide"});
  EXPECT_TRUE(app.exits.empty());
  EXPECT_EQ(main.requests.size(), 3u);
  on_tray_menu_event(app, {"quit"});
  EXPECT_EQ(app.exits, (std::vector<int>{0}));
}

TEST_F(ShellHandlers, OnlyALeftButtonReleaseOnTheIconReveals) {
  struct Icon final : platform::TrayIcon {
    explicit Icon(platform::AppHandle& a) : a_(a) {}
    const std::string& id() const override { return id_; }
    platform::AppHandle& app() override { return a_; }
    platform::AppHandle& a_;
    std::string id_ = "ruvo-tray";
  } icon(app);
  using K = TrayIconEvent::Kind;
  using B = TrayIconEvent::Button;
  using S = TrayIconEvent::ButtonState;
  const TrayIconEvent ignored[] = {{K::Click, B::Left, S::Down},    {K::Click, B::Right, S::Up},
                                   {K::Click, B::Middle, S::Up},    {K::DoubleClick, B::Left, S::Up},
                                   {K::Enter, B::Left, S::Up},      {K::Move, B::Left, S::Up},
                                   {K::Leave, B::Left, S::Up}};
  for (const auto& event : ignored) on_tray_icon_event(icon, event);
  EXPECT_TRUE(main.requests.empty());
  on_tray_icon_event(icon, {K::Click, B::Left, S::Up});
  EXPECT_EQ(main.requests, (Strings{"unminimize", "show", "focus"}));
}

TEST_F(ShellHandlers, RevealWithoutAMainWindowDoesNothing) {
  RecordingApp empty;
  reveal_main_window(empty);
  on_second_instance(empty, {"ruvo-desktop"}, "/");
}

TEST_F(ShellHandlers, CloseSavesThenHidesWhileTheTrayExistsAndLetsTheCloseProceedWithoutIt) {
  main.size = platform::PhysicalSize{1300, 800};
  main.position = platform::PhysicalPosition{50, 60};
  for (bool tray : {true, false}) {
    RecordingApp local;
    local.app_paths = app.app_paths;
    auto& window = local.add_window("main");
    window.size = main.size;
    window.position = main.position;
    local.state().manage(TrayAvailable{tray});
    platform::CloseRequest close;
    on_main_window_event(window, {.kind = platform::WindowEvent::Kind::CloseRequested}, close);
    EXPECT_EQ(close.prevented(), tray);
    EXPECT_EQ(window.requests, tray ? Strings{"hide"} : Strings{});
    EXPECT_EQ(read_file(state_file()), R"({"width":1300,"height":800,"x":50,"y":60,"maximized":false})");
    std::filesystem::remove(state_file());
  }
  // Without any flag managed the close proceeds too.
  platform::CloseRequest close;
  on_main_window_event(main, {.kind = platform::WindowEvent::Kind::CloseRequested}, close);
  EXPECT_FALSE(close.prevented());
}

TEST_F(ShellHandlers, ResizeAndMoveSaveButOtherEventsAndMinimisedWindowsDoNot) {
  using Kind = platform::WindowEvent::Kind;
  platform::CloseRequest close;
  main.minimized = true;
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  main.minimized = false;
  for (Kind kind : {Kind::Focused, Kind::Destroyed, Kind::ScaleFactorChanged}) on_main_window_event(main, {.kind = kind}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  main.maximized = true;
  main.size = platform::PhysicalSize{1920, 1050};
  on_main_window_event(main, {.kind = Kind::Resized}, close);
  EXPECT_EQ(read_file(state_file()), R"({"width":1920,"height":1050,"x":0,"y":0,"maximized":true})");
  main.maximized = std::nullopt;  // readings that fail fall back
  main.size.reset();
  main.position.reset();
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_EQ(read_file(state_file()), R"({"width":1440,"height":900,"x":0,"y":0,"maximized":false})");
  EXPECT_TRUE(main.requests.empty());
}

TEST_F(ShellHandlers, SecondStartFocusesOnlyAVisibleUnminimisedWindow) {
  struct Case {
    bool visible, minimized;
    Strings want;
  };
  for (const auto& c : {Case{true, false, {"focus"}}, Case{false, false, {}}, Case{true, true, {}}}) {
    main.requests.clear();
    main.visible = c.visible;
    main.minimized = c.minimized;
    on_second_instance(app, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard"}, "/home/u");
    EXPECT_EQ(main.requests, c.want) << c.visible << c.minimized;
  }
}

TEST_F(ShellHandlers, SecondStartPassesItsLinkToTheDeepLinkInbox) {
  auto inbox = std::make_shared<platform::DeepLinkInbox>(
      Strings{"ruvo"}, [this](std::string_view e, const platform::Json& p) { app.emit(e, p); });
  inbox->main_page_loaded();
  app.state().manage(inbox);
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard/settings/integrations?oauth=connected"}, "/");
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop"}, "/");
  ASSERT_EQ(app.emitted.size(), 1u);
  EXPECT_EQ(app.emitted[0].event, "deep-link://new-url");
  EXPECT_EQ(app.emitted[0].payload.dump(), R"(["ruvo://dashboard/settings/integrations?oauth=connected"])");
  EXPECT_EQ(main.requests, (Strings{"focus", "focus"}));
}

}  // namespace
}  // namespace ruvo::shell
