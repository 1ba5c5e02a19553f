// What the window does when the process that renders its page ends: reload the page, unless the page
// ended a moment ago as well, when reloading would only go round in a loop.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ruvo::desktop {

class WebProcessRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Step { Reload, ShowErrorPage };

  // Two ends closer together than this show the error page.
  static constexpr Clock::duration kRepeatWindow = std::chrono::seconds(60);

  // The step for a web process that ended at `now`.
  Step on_ended(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_end_;
};

// A plain page, without any script of the export, that says the dashboard stopped and offers a button
// that loads the page again.
std::string web_process_error_page();

}  // namespace ruvo::desktop
