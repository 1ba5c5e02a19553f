/*
 * Saves the window's geometry on every resize, move and close request; a close request becomes
 * hiding only when the tray icon exists, so the application keeps running in the tray.
 */
#include "src/shell/app_hooks.hpp"
#include "src/shell/tray_menu.hpp"
#include "src/shell/window_state_store.hpp"

namespace ruvo::shell {

void on_main_window_event(platform::Window& window, const platform::WindowEvent& event, platform::CloseRequest& close) {
  using Kind = platform::WindowEvent::Kind;
  switch (event.kind) {
    case Kind::Resized:
    case Kind::Moved: save_window_state(window); break;
    case Kind::CloseRequested: {
      save_window_state(window);
      platform::AppHandle* app = window.app();
      const TrayAvailable* tray = app ? app->state().try_get<TrayAvailable>() : nullptr;
      if (tray && tray->value) {
        (void)window.hide();
        close.prevent_close();
      }
      break;
    }
    default: break;
  }
}

}  // namespace ruvo::shell
