// The gtk back end's platform facilities that pages call: opening links, desktop notifications and
// the deep links' current link.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<Facility> make_shell_open_facility();
std::unique_ptr<Facility> make_notification_facility();

// The deep-link facility holds the link the program was started from; `get_current` answers it (a
// list of link texts) or null.
class DeepLinkFacility : public Facility {
 public:
  std::string_view name() const override { return "deep-link"; }
  Result<> setup(AppHandle&, const Json&) override { return {}; }
  bool invoke(AppHandle& app, std::string_view command, InvokeRequest& request,
              std::shared_ptr<Resolver>& resolver) override;

  void set_current(std::vector<std::string> urls) { current_ = std::move(urls); }
  const std::optional<std::vector<std::string>>& current() const { return current_; }

 private:
  std::optional<std::vector<std::string>> current_;
};
std::unique_ptr<Facility> make_deep_link_facility();

}  // namespace ruvo::platform::gtk
