// The main window's remembered geometry: the record, its file form, and the rules that turn window
// readings into a record and a record back into a size and a place on the screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

inline constexpr std::string_view kWindowStateFileName = "window-state.json";
// Floors for saved and restored sizes, and what is saved when the size or position cannot be read.
inline constexpr std::uint32_t kMinWindowWidth = 1200;
inline constexpr std::uint32_t kMinWindowHeight = 720;
inline constexpr std::uint32_t kFallbackWindowWidth = 1440;
inline constexpr std::uint32_t kFallbackWindowHeight = 900;

struct SavedWindow {
  std::uint32_t width = kFallbackWindowWidth;  // inner size, physical pixels
  std::uint32_t height = kFallbackWindowHeight;
  std::int32_t x = 0;  // outer frame, physical screen coordinates
  std::int32_t y = 0;
  bool maximized = false;
  bool operator==(const SavedWindow&) const = default;
};

// What a window reports, each reading possibly failed.
SavedWindow saved_window_from(const base::Result<bool>& maximized, const base::Result<platform::PhysicalSize>& size,
                              const base::Result<platform::PhysicalPosition>& position);

// {"width":…,"height":…,"x":…,"y":…,"maximized":…}, compact, no final newline.
base::Result<std::string> encode_saved_window(const SavedWindow& saved);

// The five keys in any order, other keys ignored; a missing or repeated key, a value of the wrong type
// or range, or anything but whitespace after the object gives nothing.
std::optional<SavedWindow> parse_saved_window(std::string_view text);

// The saved size raised to the floors.
platform::PhysicalSize restored_size(const SavedWindow& saved);

// The saved position when it lies on one of `monitors` (or when the screens are unknown); otherwise
// a position that centres a window of `size` on `primary`.
platform::PhysicalPosition restored_position(const SavedWindow& saved, platform::PhysicalSize size,
                                             const std::vector<platform::Monitor>& monitors,
                                             const std::optional<platform::Monitor>& primary);

}  // namespace ruvo::shell
