/*
 * Ignores every main-window event and leaves the close request as it was.
 */
#include "src/main/app_hooks.hpp"

namespace ruvo::shell {

void on_main_window_event(platform::Window&, const platform::WindowEvent&, platform::CloseRequest&) {}

}  // namespace ruvo::shell
