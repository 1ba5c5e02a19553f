// Saving the main window's geometry to window-state.json and applying it at start-up.
#pragma once

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

inline constexpr std::string_view kWindowStateDirCreateFailed = "ruvo window-state dir create failed: ";
inline constexpr std::string_view kWindowStateEncodeFailed = "ruvo window-state encode failed: ";
inline constexpr std::string_view kWindowStateWriteFailed = "ruvo window-state write failed: ";
inline constexpr std::string_view kWindowStateReadFailed = "ruvo window-state not read, the configured size is used: ";
// A saved window state is a few dozen bytes; a larger file is not one.
inline constexpr std::size_t kMaxWindowStateBytes = 64 * 1024;

// The file in the roaming application-data folder, whose folder this creates when missing; nothing
// when the folder cannot be resolved (silently) or created (with a warning).
std::optional<std::string> window_state_path(platform::AppHandle& app);

// Writes the window's current geometry. A minimised window is not saved: its readings describe the
// minimised state, not a place to come back to.
void save_window_state(platform::Window& window);

// Applies the saved geometry to the window `main`; a missing or unusable file changes nothing.
void restore_window_state(platform::AppHandle& app);

}  // namespace ruvo::shell
