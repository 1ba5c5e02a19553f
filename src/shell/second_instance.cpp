#include <memory>

#include "src/desktop/deep_link.hpp"
#include "src/shell/app_hooks.hpp"
#include "src/shell/reveal_main_window.hpp"

namespace ruvo::shell {

void on_second_instance(platform::AppHandle& app, std::vector<std::string> args, std::string) {
  // A link that started the second process goes on to the page; without that the dashboard would
  // never hear of links opened while it runs.
  if (const auto* inbox = app.state().try_get<std::shared_ptr<desktop::DeepLinkInbox>>(); inbox && *inbox) {
    (*inbox)->take_args(args);
  }
  // Focus only: a window hidden in the tray or minimised stays so.
  platform::Window* window = app.get_window(kMainWindowLabel);
  if (!window) return;
  if (window->is_visible().value_or(false) && !window->is_minimized().value_or(true)) (void)window->set_focus();
}

}  // namespace ruvo::shell
