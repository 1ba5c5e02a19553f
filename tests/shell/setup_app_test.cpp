// The setup hook: the tray, the restored geometry and the scheme registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/shell/tray_menu.hpp"
#include "tests/shell/shell_handlers.hpp"
#include "tests/shell/window_changes.hpp"

namespace ruvo::shell {
namespace {

using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;
using testing::changes;
using testing::ShellHandlers;
using Strings = std::vector<std::string>;

// A saved geometry is seeded where paths() points before the setup hook runs. Empty stderr means
// setup logged no warning.
TEST_F(ShellHandlers, SetupAddsTheTrayThenRestoresThenRegistersTheScheme) {
  std::filesystem::create_directories(dir / "config/ai.ruvo.desktop");
  // An 800x600 record is raised to the 1200x720 floor. The saved position 100,40 is applied as
  // written.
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
  EXPECT_FALSE(tray.menu_on_left_click);
  ASSERT_TRUE(tray.icon);
  // The tray icon carries the same pixels as the application context's icon.
  EXPECT_EQ(tray.icon->rgba, app.context().icon.rgba);
  // Setup leaves a TrayAvailable flag in the managed state. It is true here because the tray was
  // added.
  ASSERT_NE(app.state().try_get<TrayAvailable>(), nullptr);
  EXPECT_TRUE(app.state().try_get<TrayAvailable>()->value);

  EXPECT_EQ(changes(main), (Strings{"set_size 1200x720", "set_position 100,40"}));

  ASSERT_EQ(app.scheme_registrations().size(), 1u);
  const auto& scheme = app.scheme_registrations()[0];
  EXPECT_EQ(scheme.scheme, "ruvo");
  EXPECT_EQ(scheme.product_name, "Ruvo");
  EXPECT_EQ(scheme.identifier, "ai.ruvo.desktop");
  EXPECT_EQ(scheme.description, "URL:ai.ruvo.desktop protocol");
  EXPECT_EQ(scheme.executable, "/opt/Ruvo/ruvo-desktop");
}

// Both failures are only logged at warn level, and run_setup still expects setup_app to return
// true.
TEST_F(ShellHandlers, SetupLogsTrayAndSchemeFailuresAndStillSucceeds) {
  app.fail_tray("no system tray host is running");
  app.fail_scheme_registration("Permission denied");
  std::string err = run_setup();
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo tray icon setup failed: no system tray host is running\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("WARN  ruvo_desktop] ruvo deep-link scheme registration failed: Permission denied\n"),
            std::string::npos)
      << err;
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
  EXPECT_TRUE(changes(main).empty());  // no saved geometry: nothing applied, silently

  // An empty AppPaths has no executable. Setup reports that through the same warning it uses for a
  // refused scheme registration.
  app.set_paths(platform::AppPaths{});  // the executable's path unknown: a registration failure too
  err = run_setup();
  EXPECT_NE(err.find("] ruvo deep-link scheme registration failed: the path of the running executable is unknown\n"),
            std::string::npos)
      << err;
}

// A TrayAvailable value that is already managed keeps its false value, even though the tray setup
// does not fail here.
TEST_F(ShellHandlers, AnExistingTrayFlagStays) {
  app.state().manage(TrayAvailable{false});
  run_setup();
  EXPECT_FALSE(app.state().try_get<TrayAvailable>()->value);
}

}  // namespace
}  // namespace ruvo::shell
