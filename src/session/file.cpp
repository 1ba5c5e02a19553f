#include "src/session/file.hpp"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

#include "context/app_config.hpp"
#include "src/desktop/user_folders.hpp"
#include "src/session/text.hpp"

namespace ruvo::session {
namespace fs = std::filesystem;
namespace {

std::unexpected<std::string> system_error(int code) { return std::unexpected(std::generic_category().message(code)); }

std::unexpected<std::string> system_error(const std::error_code& code) { return std::unexpected(code.message()); }

// Like create_directories, but every folder it creates is owner-only.
base::Result<> create_private_directories(const fs::path& dir) {
  std::error_code error;
  // Something already there is left to the next step: creating below it reports what is wrong.
  if (dir.empty() || fs::exists(fs::status(dir, error))) return {};
  if (dir.has_parent_path() && dir.parent_path() != dir) {
    if (auto created = create_private_directories(dir.parent_path()); !created) return created;
  }
  if (!fs::create_directory(dir, error)) {
    if (error) return system_error(error);
    return {};  // made meanwhile by someone else: leave its mode alone
  }
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) return system_error(error);
  return {};
}

// Writes `payload` to a fresh owner-only file at `path`, flushed to the disk.
base::Result<> write_private_file(const fs::path& path, std::string_view payload) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return system_error(errno);
  std::error_code mode_error;
  // Restricted before a byte of the secret is in it.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, mode_error);
  bool written =
      !mode_error && std::fwrite(payload.data(), 1, payload.size(), file) == payload.size() && std::fflush(file) == 0;
  int error = errno;
#if defined(__unix__)
  if (written && ::fsync(::fileno(file)) != 0) written = false, error = errno;
#endif
  if (std::fclose(file) != 0 && written) written = false, error = errno;
  if (mode_error) return system_error(mode_error);
  if (!written) return system_error(error);
  return {};
}

}  // namespace

std::optional<fs::path> session_file_path() {
  auto base = desktop::local_data_dir();
  if (!base) return std::nullopt;
  return *base / context::kIdentifier / kSessionFileName;
}

base::Result<> write_session_file(std::string_view payload) {
  auto path = session_file_path();
  if (!path) return std::unexpected(std::string(kNoSessionFileError));
  if (auto created = create_private_directories(path->parent_path()); !created) return created;

  fs::path temporary = *path;
  temporary += ".tmp";
  if (auto written = write_private_file(temporary, payload); !written) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return written;
  }
  std::error_code error;
  fs::rename(temporary, *path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return system_error(error);
  }
  return {};
}

std::optional<std::string> read_session_file() {
  auto path = session_file_path();
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !is_valid_utf8(content)) return std::nullopt;
  return content;
}

void remove_session_file() {
  auto path = session_file_path();
  if (!path) return;
  std::error_code ignored;
  fs::remove(*path, ignored);
}

}  // namespace ruvo::session
