// Whole-file reads and writes of the build step. Generated files are written only when their contents
// change, so that an unchanged export rebuilds nothing.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::embed {

std::optional<std::string> read_file(const std::filesystem::path& path);

// Replaces the file atomically, so that an interrupted build leaves no half-written file.
// True when the file was (re)written, false when it already held exactly `contents`.
std::expected<bool, std::string> write_if_changed(const std::filesystem::path& path, std::string_view contents);

}  // namespace ruvo::embed
