/*
 * Reads whole files into strings and replaces files only when their contents differ, through the
 * base library's whole-file read and atomic replace.
 */
#include "tools/embed/file_io.hpp"

#include <fmt/format.h>
#include <system_error>

#include "src/base/whole_file.hpp"

namespace ruvo::embed {
namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  auto bytes = base::read_whole_file(path.string());
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::expected<bool, std::string> write_if_changed(const fs::path& path, std::string_view contents) {
  std::error_code error;
  // Comparing sizes first means only a file of equal size is read and compared. A missing file
  // sets `error` and goes straight to writing.
  if (fs::file_size(path, error) == contents.size() && !error) {
    if (read_file(path) == contents) return false;
  }
  // A failure here is not reported on its own; it surfaces as the replace's error, which names the
  // path.
  fs::create_directories(path.parent_path(), error);
  if (auto replaced = base::replace_file_atomically(path.string(), contents); !replaced) {
    return std::unexpected(fmt::format("cannot write '{}': {}", path.string(), replaced.error()));
  }
  return true;
}

}  // namespace ruvo::embed
