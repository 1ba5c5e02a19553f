/*
 * Walks an export folder recursively, reads every regular file into a key and its bytes, and sorts
 * the files by key. That sort is also what lets the check for the root page use a binary search. A
 * missing folder, a failed walk, an unreadable file or a missing /index.html each become an error
 * text.
 */
#include "tools/embed/export_files.hpp"
#include "tools/embed/file_io.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <system_error>

namespace ruvo::embed {
namespace fs = std::filesystem;

std::expected<std::vector<ExportFile>, std::string> read_export(const fs::path& root) {
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    return std::unexpected(
        fmt::format("the dashboard export folder '{}' does not exist; build the dashboard first (run `make dashboard`) "
                    "or point RUVO_DASHBOARD_EXPORT at an export",
                    root.string()));
  }
  std::vector<ExportFile> files;
  // Checking `error` at the top of the loop catches a failure of the constructor or of the
  // previous increment. The break leaves `error` set for the check after the loop.
  for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
    if (error) break;
    if (!it->is_regular_file(error)) continue;
    std::optional<std::string> bytes = read_file(it->path());
    if (!bytes) return std::unexpected(fmt::format("cannot read '{}'", it->path().string()));
    // For example, root/_next/app.js becomes "/_next/app.js"; generic_string uses '/' on every
    // platform.
    files.push_back({"/" + it->path().lexically_relative(root).generic_string(), std::move(*bytes)});
  }
  if (error) return std::unexpected(fmt::format("cannot walk '{}': {}", root.string(), error.message()));
  std::ranges::sort(files, {}, &ExportFile::key);
  // binary_search relies on the sort just done, with the same key projection.
  if (!std::ranges::binary_search(files, std::string("/index.html"), {}, &ExportFile::key)) {
    return std::unexpected(fmt::format("the export '{}' has no index.html", root.string()));
  }
  return files;
}

}  // namespace ruvo::embed
