// The tray icon, its menu and what their events do.
#pragma once

#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

// Whether the tray icon was created; managed once by the setup hook, read by the close handler.
struct TrayAvailable {
  bool value = false;
};

inline constexpr std::string_view kTrayId = "ruvo-tray";
inline constexpr std::string_view kShowItemId = "show";
inline constexpr std::string_view kShowItemText = "Open Ruvo";
inline constexpr std::string_view kQuitItemId = "quit";
inline constexpr std::string_view kQuitItemText = "Quit";
inline constexpr std::string_view kTraySetupFailed = "ruvo tray icon setup failed: ";

// The icon as the setup hook adds it: the two items, the default window icon, both handlers.
platform::TrayIconOptions tray_icon_options(const platform::AppHandle& app);

void on_tray_menu_event(platform::AppHandle& app, const platform::TrayMenuEvent& event);
void on_tray_icon_event(platform::TrayIcon& tray, const platform::TrayIconEvent& event);

// Adds the tray icon, logs a failure, and manages TrayAvailable unless one is there already.
void setup_tray(platform::AppHandle& app);

}  // namespace ruvo::shell
