/*
 * Connects the geometry rules to the disk and the window: saving reads the window, encodes the
 * record and replaces the file in the roaming data folder, while restoring reads and parses the
 * file and applies either maximize or a size and position. Every failure stops that step and at
 * most logs a warning.
 */
#include "src/shell/window_state_store.hpp"

#include <filesystem>

#include "src/base/logging.hpp"
#include "src/base/whole_file.hpp"
#include "src/shell/reveal_main_window.hpp"
#include "src/shell/window_state.hpp"

namespace ruvo::shell {
namespace {

void warn(std::string_view text, const std::string& error) {
  base::log::warn(base::log::kShell, std::string(text) + error);
}

}  // namespace

std::optional<std::string> window_state_path(platform::AppHandle& app) {
  auto paths = app.paths();
  if (!paths || paths->roaming_data_dir.empty()) return std::nullopt;
  if (auto ok = base::create_folders(paths->roaming_data_dir); !ok) {
    warn(kWindowStateDirCreateFailed, ok.error());
    return std::nullopt;
  }
  return paths->roaming_data_dir + "/" + std::string(kWindowStateFileName);
}

void save_window_state(platform::Window& window) {
  // A failed minimised reading counts as not minimised, so the window is still saved.
  if (window.is_minimized().value_or(false)) return;
  SavedWindow saved = saved_window_from(window.is_maximized(), window.inner_size(), window.outer_position());
  platform::AppHandle* app = window.app();
  if (!app) return;
  auto path = window_state_path(*app);
  if (!path) return;
  auto bytes = encode_saved_window(saved);
  if (!bytes) {
    warn(kWindowStateEncodeFailed, bytes.error());
    return;
  }
  if (auto ok = base::replace_file_atomically(*path, *bytes); !ok) warn(kWindowStateWriteFailed, ok.error());
}

void restore_window_state(platform::AppHandle& app) {
  platform::Window* window = app.get_window(kMainWindowLabel);
  if (!window) return;
  auto path = window_state_path(app);
  if (!path) return;
  auto text = base::read_settings_file(*path, kMaxWindowStateBytes);
  if (!text) {
    // Warns only when something exists at the path, so a first start without a file stays silent;
    // the error_code keeps symlink_status from throwing.
    if (std::error_code ec;
        std::filesystem::symlink_status(*path, ec).type() != std::filesystem::file_type::not_found) {
      warn(kWindowStateReadFailed, *path + ": " + text.error());
    }
    return;
  }
  auto saved = parse_saved_window(*text);
  if (!saved) return;
  // A maximised record maximises and returns, leaving size and position as the window already had
  // them.
  if (saved->maximized) {
    (void)window->maximize();
    return;
  }
  platform::PhysicalSize size = restored_size(*saved);
  auto monitors = window->available_monitors();
  auto primary = window->primary_monitor();
  // Failed monitor readings become an empty list and no primary: the empty list keeps the saved
  // corner, and no primary falls back to the first monitor.
  platform::PhysicalPosition position =
      restored_position(*saved, size, monitors.value_or(std::vector<platform::Monitor>{}),
                        primary.value_or(std::optional<platform::Monitor>{}));
  (void)window->set_size(size);
  (void)window->set_position(position);
}

}  // namespace ruvo::shell
