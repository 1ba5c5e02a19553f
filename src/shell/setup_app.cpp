/*
 * Runs the three start-up steps in turn; each logs its own failure, so setup always succeeds.
 */
#include "src/shell/app_hooks.hpp"
#include "src/shell/tray_menu.hpp"
#include "src/shell/url_scheme.hpp"
#include "src/shell/window_state_store.hpp"

namespace ruvo::shell {

base::Result<> setup_app(platform::AppHandle& app) {
  setup_tray(app);
  restore_window_state(app);
  register_url_scheme(app);
  return {};
}

}  // namespace ruvo::shell
