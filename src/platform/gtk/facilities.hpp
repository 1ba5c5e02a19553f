// The gtk back end's platform facilities that pages call: opening links and desktop notifications
// (the deep links' facility is in facility_deep_link.hpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<Facility> make_shell_open_facility();
std::unique_ptr<Facility> make_notification_facility();

}  // namespace ruvo::platform::gtk
