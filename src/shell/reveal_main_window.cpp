/*
 * Looks the window up by label on each call, so a closed window is simply skipped.
 */
#include "src/shell/reveal_main_window.hpp"

namespace ruvo::shell {

void reveal_main_window(platform::AppHandle& app) {
  platform::Window* window = app.get_window(kMainWindowLabel);
  if (window == nullptr) return;
  (void)window->unminimize();
  (void)window->show();
  (void)window->set_focus();
}

}  // namespace ruvo::shell
