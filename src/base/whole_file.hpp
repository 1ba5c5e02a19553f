// Reading and writing small files whole, with the system's error text on failure.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace ruvo::base {

std::expected<std::string, std::string> read_whole_file(const std::string& path);

// Creates the file or replaces its content in place.
std::expected<void, std::string> write_whole_file(const std::string& path, std::string_view bytes);

// Writes a temporary file beside `path` and renames it over `path`, so that a reader (or a crash)
// never sees half a file.
std::expected<void, std::string> replace_file_atomically(const std::string& path, std::string_view bytes);

// Creates the folder and any missing parents; an existing folder is fine.
std::expected<void, std::string> create_folders(const std::string& path);

}  // namespace ruvo::base
