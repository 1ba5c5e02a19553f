// The deep-link facility on GTK: takes the link a start carries and hands links to the main page once
// it has loaded.
#pragma once

#include <memory>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

// Puts a std::shared_ptr<DeepLinkInbox> into the managed state during its set-up.
std::unique_ptr<Facility> make_deep_link_facility();

}  // namespace ruvo::platform::gtk
