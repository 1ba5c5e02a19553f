// Brings the main window back from the tray or the taskbar.
#pragma once

#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

// The application's one window; everything that shows or focuses it by itself looks it up by this.
inline constexpr std::string_view kMainWindowLabel = "main";

// Un-minimises, shows and focuses the window `main`, each attempted whatever the one before did;
// the window's errors are ignored. Does nothing when there is no such window. Main thread only.
void reveal_main_window(platform::AppHandle& app);

}  // namespace ruvo::shell
