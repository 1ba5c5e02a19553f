// Brings the main window back from the tray or the taskbar.
#pragma once

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

// Un-minimises, shows and focuses the window `main`, each attempted whatever the one before did;
// nothing without that window.
void reveal_main_window(platform::AppHandle& app);

}  // namespace ruvo::shell
