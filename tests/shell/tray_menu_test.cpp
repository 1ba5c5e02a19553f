// The tray handlers: the menu and the icon.
#include <gtest/gtest.h>

#include "src/shell/tray_menu.hpp"
#include "tests/shell/shell_handlers.hpp"
#include "tests/shell/window_changes.hpp"

namespace ruvo::shell {
namespace {

using platform::TrayIconEvent;
using platform::testing::FakeAppHandle;
using platform::testing::FakeWindow;
using testing::changes;
using testing::ShellHandlers;
using Strings = std::vector<std::string>;

// Only the exact ids "show" and "quit" do anything. The match is case-sensitive, so "Quit" and
// "hide" are both ignored.
TEST_F(ShellHandlers, TrayMenuQuitsOrRevealsByExactId) {
  main.fail("unminimize");  // each request is made even when the one before fails
  main.fail("show");
  // The two failing requests do not stop the sequence, and all three requests are still recorded.
  on_tray_menu_event(app, {"show"});
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus"}));
  on_tray_menu_event(app, {"Quit"});
  on_tray_menu_event(app, {"hide"});
  EXPECT_EQ(app.exit_code(), std::nullopt);
  // The count stays at three because the ignored ids added no requests.
  EXPECT_EQ(changes(main).size(), 3u);
  on_tray_menu_event(app, {"quit"});
  EXPECT_EQ(app.exit_code(), 0);
}

TEST_F(ShellHandlers, OnlyALeftButtonReleaseOnTheIconReveals) {
  // This is a minimal TrayIcon. on_tray_icon_event reaches the window only through app(), so that
  // is all the icon provides.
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
  // Each event here differs from a left-button click release in exactly one way: its button state,
  // its button, or its kind.
  const TrayIconEvent ignored[] = {{K::Click, B::Left, S::Down}, {K::Click, B::Right, S::Up},
                                   {K::Click, B::Middle, S::Up}, {K::DoubleClick, B::Left, S::Up},
                                   {K::Enter, B::Left, S::Up},   {K::Move, B::Left, S::Up},
                                   {K::Leave, B::Left, S::Up}};
  for (const auto& event : ignored) on_tray_icon_event(icon, event);
  EXPECT_TRUE(changes(main).empty());
  on_tray_icon_event(icon, {K::Click, B::Left, S::Up});
  EXPECT_EQ(changes(main), (Strings{"unminimize", "show", "set_focus"}));
}

}  // namespace
}  // namespace ruvo::shell
