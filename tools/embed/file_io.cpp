#include "tools/embed/file_io.hpp"

#include <fmt/format.h>
#include <fstream>
#include <system_error>
#include <thread>

namespace ruvo::embed {
namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::expected<bool, std::string> write_if_changed(const fs::path& path, std::string_view contents) {
  std::error_code error;
  if (fs::file_size(path, error) == contents.size() && !error) {
    if (read_file(path) == contents) return false;
  }
  fs::create_directories(path.parent_path(), error);
  // Unique per thread: two threads may write the same file at once.
  const fs::path temporary =
      fmt::format("{}.{}.tmp", path.string(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) return std::unexpected(fmt::format("cannot write '{}'", temporary.string()));
  }
  fs::rename(temporary, path, error);
  if (error) return std::unexpected(fmt::format("cannot write '{}': {}", path.string(), error.message()));
  return true;
}

}  // namespace ruvo::embed
