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
  // Starting the program again is how a user asks for it: a window hidden in the tray or minimised
  // comes back as from the tray, and a link opened from elsewhere lands on a page that can be seen.
  reveal_main_window(app);
}

}  // namespace ruvo::shell
