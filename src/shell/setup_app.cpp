#include "src/main/app_hooks.hpp"
#include "src/main/tray_menu.hpp"
#include "src/main/url_scheme.hpp"
#include "src/main/window_state_store.hpp"

namespace ruvo::shell {

platform::Result<> setup_app(platform::AppHandle& app) {
  setup_tray(app);
  restore_window_state(app);
  register_url_scheme(app);
  return {};
}

}  // namespace ruvo::shell
