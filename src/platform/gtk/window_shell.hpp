// The GTK 3 + WebKitGTK back end of the window shell. No GTK type crosses this header.
#pragma once

#include <memory>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

std::unique_ptr<WindowShell> make_window_shell(int argc, char** argv);

}  // namespace ruvo::platform::gtk
