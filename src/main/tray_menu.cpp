/*
 * Builds the tray icon with Show and Quit items and wires its events. Quit exits with code 0,
 * while Show or the release of a left click on the icon reveals the main window. setup_tray stores
 * in the app state whether adding the icon succeeded.
 */
#include "src/main/tray_menu.hpp"

#include "src/main/reveal_main_window.hpp"
#include "src/platform/logging.hpp"

namespace ruvo::shell {

platform::TrayIconSpec tray_icon_spec(const platform::AppHandle& app) {
  platform::TrayIconSpec spec;
  spec.id = std::string(kTrayId);
  spec.menu = {{.id = std::string(kShowItemId), .text = std::string(kShowItemText)},
               {.id = std::string(kQuitItemId), .text = std::string(kQuitItemText)}};
  // A left click does not open the menu; it reaches on_tray_icon_event instead.
  spec.menu_on_left_click = false;
  spec.icon = app.context().icon;
  spec.on_menu_event = on_tray_menu_event;
  spec.on_icon_event = on_tray_icon_event;
  return spec;
}

void on_tray_menu_event(platform::AppHandle& app, const platform::TrayMenuEvent& event) {
  if (event.id == kQuitItemId) {
    app.exit(0);
  } else if (event.id == kShowItemId) {
    reveal_main_window(app);
  }
}

void on_tray_icon_event(platform::TrayIcon& tray, const platform::TrayIconEvent& event) {
  using Event = platform::TrayIconEvent;
  // Only the release of a left click counts, so a single click reveals the window once, not on
  // both press and release.
  if (event.kind == Event::Kind::Click && event.button == Event::Button::Left && event.state == Event::ButtonState::Up) {
    reveal_main_window(tray.app());
  }
}

void setup_tray(platform::AppHandle& app) {
  auto added = app.add_tray_icon(tray_icon_spec(app));
  // A failed tray is only logged and the app continues; TrayAvailable{false} is still stored.
  if (!added) log::warn(log::kShell, std::string(kTraySetupFailed) + added.error());
  app.state().manage(TrayAvailable{added.has_value()});
}

}  // namespace ruvo::shell
