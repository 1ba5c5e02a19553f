/*
 * Builds the tray icon's options and routes its events: the menu's show item and a left-click
 * release both reveal the main window, and the quit item exits with code 0.
 */
#include "src/shell/tray_menu.hpp"

#include "src/base/logging.hpp"
#include "src/shell/reveal_main_window.hpp"

namespace ruvo::shell {

platform::TrayIconOptions tray_icon_options(const platform::AppHandle& app) {
  platform::TrayIconOptions options;
  options.id = std::string(kTrayId);
  options.menu = {{.id = std::string(kShowItemId), .text = std::string(kShowItemText)},
                  {.id = std::string(kQuitItemId), .text = std::string(kQuitItemText)}};
  // Left click does not open the menu, so it reaches on_tray_icon_event and reveals the window
  // instead.
  options.menu_on_left_click = false;
  options.icon = app.context().icon;
  options.on_menu_event = on_tray_menu_event;
  options.on_icon_event = on_tray_icon_event;
  return options;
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
  // Only the release of a left click counts, so a single click reveals the window once.
  if (event.kind == Event::Kind::Click && event.button == Event::Button::Left &&
      event.state == Event::ButtonState::Up) {
    reveal_main_window(tray.app());
  }
}

void setup_tray(platform::AppHandle& app) {
  auto added = app.add_tray_icon(tray_icon_options(app));
  if (!added) base::log::warn(base::log::kShell, std::string(kTraySetupFailed) + added.error());
  // Managed even when adding failed, so the close handler then sees false and lets the window
  // close.
  app.state().manage(TrayAvailable{added.has_value()});
}

}  // namespace ruvo::shell
