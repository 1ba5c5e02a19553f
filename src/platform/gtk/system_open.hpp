// Hands an address to the desktop's default handler for its scheme (the browser, the mail program,
// the dialler).
#pragma once

#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

base::Result<> open_with_system(std::string_view uri);

}  // namespace ruvo::platform::gtk
