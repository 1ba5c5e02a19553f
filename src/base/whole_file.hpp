// Reading and writing small files whole, with the system's error text on failure.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace ruvo::base {

std::expected<std::string, std::string> read_whole_file(const std::string& path);

// Reads a settings file the user's folders hold, which anyone with access to them may have replaced:
// the file itself (a link is refused, never followed), a regular file only (a FIFO or a device never
// blocks or floods the reader), at most `max_bytes`. The error names what was wrong.
std::expected<std::string, std::string> read_settings_file(const std::string& path, std::size_t max_bytes);

// Creates the file or replaces its content in place.
std::expected<void, std::string> write_whole_file(const std::string& path, std::string_view bytes);

// Writes a new file of a unique name beside `path` (created exclusively, so no link there is ever
// followed), with `mode`, flushes it to the disk and renames it over `path`, so that a reader (or a
// crash) never sees half a file and a link at `path` is replaced, not written through.
std::expected<void, std::string> replace_file_atomically(const std::string& path, std::string_view bytes,
                                                         unsigned mode = 0644);

// Creates the folder and any missing parents; an existing folder is fine.
std::expected<void, std::string> create_folders(const std::string& path);

}  // namespace ruvo::base
