// The gtk back end's platform facility for opening links (the deep links' facility is in
// facility_deep_link.hpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<Facility> make_shell_open_facility();

}  // namespace ruvo::platform::gtk
