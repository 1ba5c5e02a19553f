// The signals that ask a desktop program to end (a session logout or a shutdown sends SIGTERM, a terminal SIGINT
// or SIGHUP): handled on the main loop, so that the program ends the way a quit from its menu does instead of dying
// where it stands with the web view's storage not yet written.
#pragma once

#include <functional>
#include <vector>

namespace ruvo::platform::gtk {

class QuitSignals {
 public:
  // `quit` runs on the main loop once per signal received.
  explicit QuitSignals(std::function<void()> quit);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  std::function<void()> quit_;
  std::vector<unsigned> sources_;
};

}  // namespace ruvo::platform::gtk
