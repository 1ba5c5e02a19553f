// The setup hook, the tray handlers, the close handler and the second-start handler against a fake
// application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/shell/app_hooks.hpp"
#include "src/shell/reveal_main_window.hpp"
#include "src/shell/tray_menu.hpp"
#include "src/desktop/deep_link.hpp"
#include "src/base/logging.hpp"
#include "src/platform/testing/fake_app_handle.hpp"
#include "tests/window/test_support.hpp"

namespace ruvo::shell {
namespace {

using platform::TrayIconEvent;
using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;
using testing_support::changes;
using testing_support::read_file;
using Strings = std::vector<std::string>;

// Gives each test a fake app whose "main" window is 1440x900 and whose paths lie in a fresh temp
// folder. Logging is initialised before any handler runs.
class ShellHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    base::log::init(std::string("warn"), std::string("never"));
    app.set_paths(paths());
    set(main, [](auto& s) { s.size = {1440, 900}; });
  }
  platform::AppPaths paths() const {
    return {.roaming_data_dir = dir / "config/ai.ruvo.desktop", .local_data_dir = dir / "data/ai.ruvo.desktop",
            .executable = "/opt/Ruvo/ruvo-desktop"};
  }
  // Copies the window's state, lets the caller edit it, then writes it back, so a test changes
  // only the fields it names.
  static void set(FakeWindow& window, const std::function<void(FakeWindow::State&)>& change) {
    auto state = window.state();
    change(state);
    window.set_state(state);
  }
  std::string state_file() const { return dir / "config/ai.ruvo.desktop/window-state.json"; }
  // Captures stderr around setup_app, so a test can check both that setup succeeded and what it
  // logged.
  std::string run_setup() {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(setup_app(app));
    return ::testing::internal::GetCapturedStderr();
  }

  testing_support::TempDir dir;
  FakeAppHandle app{context::build_app_context({})};
  // This calls add_window on app during construction. That works because members are initialised
  // in declaration order and app is declared before main.
  FakeWindow& main = app.add_window("main");
};

// A saved state file exists before setup, so setup must add the tray, apply the saved geometry and
// record one scheme registration.
TEST_F(ShellHandlers, SetupAddsTheTrayThenRestoresThenRegistersTheScheme) {
  std::filesystem::create_directories(dir / "config/ai.ruvo.desktop");
  std::ofstream(state_file()) << R"({"width":800,"height":600,"x":100,"y":40,"maximized":false})";
  EXPECT_EQ(run_setup(), "");

  ASSERT_EQ(app.trays().size(), 1u);
  const auto& tray = app.trays()[0];
  EXPECT_EQ(tray.id, "ruvo-tray");
  ASSERT_EQ(tray.menu.size(), 2u);
  EXPECT_EQ(tray.menu[0].id, "show");
  EXPECT_EQ(tray.menu[0].text, "Open Ruvo");
  EXPECT_EQ(tray.menu[1].id, "quit");
  EXPECT_EQ(tray.menu[1].text, "Quit");
  EXPECT_TRUE(tray.menu[0].enabled && tray.menu[1].enabled);
  // The menu does not open on a left click, which leaves that click to the icon handler that
  // reveals the window.
  EXPECT_FALSE(tray.menu_on_left_click);
  ASSERT_TRUE(tray.icon);
  // The tray shows the pixels of the app context's icon.
  EXPECT_EQ(tray.icon->rgba, app.context().icon.rgba);
  ASSERT_NE(app.state().try_get<TrayAvailable>(), nullptr);
  EXPECT_TRUE(app.state().try_get<TrayAvailable>()->value);

  // The saved 800x600 is applied as 1200x720, the same raise the window-state tests expect, while
  // the position 100,40 is kept. Size is set before position.
  EXPECT_EQ(changes(main), (Strings{"set_size 1200x720", "set_position 100,40"}));

  ASSERT_EQ(app.scheme_registrations().size(), 1u);
  const auto& scheme = app.scheme_registrations()[0];
  EXPECT_EQ(scheme.scheme, "ruvo");
  EXPECT_EQ(scheme.product_name, "Ruvo");
  EXPECT_EQ(scheme.identifier, "ai.ruvo.desktop");
  EXPECT_EQ(scheme.description, "URL:ai.ruvo.desktop protocol");
  EXPECT_EQ(scheme.executable, "/opt/Ruvo/ruvo-desktop");
}

// Both failures are logged as warnings with their texts, and setup still returns true.
TEST_F(ShellHandlers, SetupLogsTrayAndSchemeFailuresAndStillSucceeds) {
  app.fail_tray("no system tray host is running");
  app.fail_scheme_registration("Permission denied");
  std::string err = run_setup();
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo tray icon setup failed: no system tray host is running\n"), std::string::npos)
      << err;
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo deep-link scheme registration failed: Permission denied\n"),
            std::string::npos)
      << err;
  // A failed tray records TrayAvailable as false, so a later close will not be turned into a hide.
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
  EXPECT_TRUE(changes(main).empty());  // no saved geometry: nothing applied, silently

  // With no executable path, setup reports a registration failure with its own text, not one from
  // the platform.
  app.set_paths(platform::AppPaths{});  // the executable's path unknown: a registration failure too
  err = run_setup();
  EXPECT_NE(err.find("] ruvo deep-link scheme registration failed: the path of the running executable is unknown\n"),
            std::string::npos)
      << err;
}

// The fake tray succeeds here, yet a flag managed before setup keeps its value.
TEST_F(ShellHandlers, AnExistingTrayFlagStays) {
  app.state().manage(TrayAvailable{false});
  run_setup();
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
}

// Ids match exactly: "show" reveals, "quit" exits with code 0, and "Quit" and "hide" do nothing.
// The failing unminimize and show still let the later requests run.
TEST_F(ShellHandlers, TrayMenuQuitsOrRevealsByExactId) {
  main.fail("unminimize");  // each request is made even when the one before fails
  main.fail("show");
  on_tray_menu_event(app, {"show"});
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus"}));
  on_tray_menu_event(app, {"Quit"});
  on_tray_menu_event(app, {"hide"});
  EXPECT_EQ(app.exit_code(), std::nullopt);
  // These are still only the three changes from "show"; the other ids added none.
  EXPECT_EQ(changes(main).size(), 3u);
  on_tray_menu_event(app, {"quit"});
  EXPECT_EQ(app.exit_code(), 0);
}

// Icon is the smallest TrayIcon that gives the handler an app through which to reach the main
// window.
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
  // A press, the other buttons, a double click, and enter, move and leave all leave the window
  // untouched, even with the left button released.
  const TrayIconEvent ignored[] = {{K::Click, B::Left, S::Down},    {K::Click, B::Right, S::Up},
                                   {K::Click, B::Middle, S::Up},    {K::DoubleClick, B::Left, S::Up},
                                   {K::Enter, B::Left, S::Up},      {K::Move, B::Left, S::Up},
                                   {K::Leave, B::Left, S::Up}};
  for (const auto& event : ignored) on_tray_icon_event(icon, event);
  EXPECT_TRUE(changes(main).empty());
  on_tray_icon_event(icon, {K::Click, B::Left, S::Up});
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus"}));
}

// No "main" window exists, so both calls must return without effect; the test passes by not
// crashing.
TEST_F(ShellHandlers, RevealAndSecondStartWithoutAMainWindowDoNothing) {
  FakeAppHandle empty;
  reveal_main_window(empty);
  on_second_instance(empty, {"ruvo-desktop"}, "/");
}

// A close always saves the geometry first. With the tray it is prevented and the window hidden;
// without it the close goes ahead and the window gets no requests.
TEST_F(ShellHandlers, CloseSavesThenHidesWhileTheTrayExistsAndLetsTheCloseProceedWithoutIt) {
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
    EXPECT_EQ(close.prevented(), tray);
    EXPECT_EQ(changes(window), tray ? Strings{"hide"} : Strings{});
    EXPECT_EQ(read_file(state_file()), R"({"width":1300,"height":800,"x":50,"y":60,"maximized":false})");
    // The file is removed so the second round proves that it writes the state itself.
    std::filesystem::remove(state_file());
  }
  // Without any flag managed the close proceeds too.
  platform::CloseRequest close;
  // The fixture app manages no TrayAvailable, which counts as having no tray.
  on_main_window_event(main, {.kind = platform::WindowEvent::Kind::CloseRequested}, close);
  EXPECT_FALSE(close.prevented());
}

// A minimized window's move saves nothing. Focused, Destroyed and ScaleFactorChanged never save.
// Resized and Moved save the current geometry.
TEST_F(ShellHandlers, ResizeAndMoveSaveButOtherEventsAndMinimisedWindowsDoNot) {
  using Kind = platform::WindowEvent::Kind;
  platform::CloseRequest close;
  set(main, [](auto& s) { s.minimized = true; });
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  set(main, [](auto& s) { s.minimized = false; });
  // The window is no longer minimized, so only the event kind keeps these from saving.
  for (Kind kind : {Kind::Focused, Kind::Destroyed, Kind::ScaleFactorChanged}) on_main_window_event(main, {.kind = kind}, close);
  EXPECT_FALSE(std::filesystem::exists(state_file()));
  set(main, [](auto& s) {
    s.maximized = true;
    s.size = {1920, 1050};
  });
  on_main_window_event(main, {.kind = Kind::Resized}, close);
  EXPECT_EQ(read_file(state_file()), R"({"width":1920,"height":1050,"x":0,"y":0,"maximized":true})");
  // With all three readings failing, the saved record falls back to 1440x900 at 0,0, not
  // maximized, rather than the state set above.
  for (const char* reading : {"is_maximized", "inner_size", "outer_position"}) main.fail(reading);  // fall back
  on_main_window_event(main, {.kind = Kind::Moved}, close);
  EXPECT_EQ(read_file(state_file()), R"({"width":1440,"height":900,"x":0,"y":0,"maximized":false})");
  // Saving only reads the window; it never issues a request that changes it.
  EXPECT_TRUE(changes(main).empty());
}

// The four visible and minimized combinations all get the same three requests as the tray's
// reveal, and each ends shown and not minimized.
TEST_F(ShellHandlers, SecondStartRevealsTheWindowAsTheTrayDoesWhateverItsState) {
  struct Case {
    bool visible, minimized;
  };
  for (const auto& c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    FakeAppHandle local;
    auto& window = local.add_window("main");
    set(window, [&](auto& s) {
      s.visible = c.visible;
      s.minimized = c.minimized;
    });
    on_second_instance(local, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard"}, "/home/u");
    EXPECT_EQ(changes(window), (Strings{"unminimize", "show", "set_focus"})) << c.visible << c.minimized;
    EXPECT_TRUE(window.state().visible);
    EXPECT_FALSE(window.state().minimized);
  }
}

TEST_F(ShellHandlers, SecondStartPassesItsLinkToTheDeepLinkInbox) {
  // The inbox accepts the "ruvo" scheme, forwards each event to app.emit and always reports itself
  // ready, so links are delivered at once.
  auto inbox = std::make_shared<desktop::DeepLinkInbox>(
      Strings{"ruvo"}, [this](std::string_view e, const base::Json& p) { app.emit(e, p); }, [] { return true; });
  app.state().manage(inbox);
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop", "ruvo://dashboard/settings/integrations?oauth=connected"}, "/");
  // A start without a link emits nothing but still reveals the window, so the window gets six
  // requests in all.
  on_second_instance(app, {"/opt/Ruvo/ruvo-desktop"}, "/");
  auto emitted = app.emitted();
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].first, "deep-link://new-url");
  EXPECT_EQ(emitted[0].second.dump(), R"(["ruvo://dashboard/settings/integrations?oauth=connected"])");
  // The window was revealed once for each of the two second starts.
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus", "unminimize", "show", "set_focus"}));
}

}  // namespace
}  // namespace ruvo::shell
