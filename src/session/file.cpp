#include "src/session/file.hpp"

#include <cerrno>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

#include "context/app_config.hpp"
#include "src/base/logging.hpp"
#include "src/base/whole_file.hpp"
#include "src/desktop/user_folders.hpp"
#include "src/session/text.hpp"

namespace ruvo::session {
namespace fs = std::filesystem;
namespace {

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

  // A fresh owner-only file of a unique name, flushed and renamed over the old one: no link there is
  // ever written through, and the token never lands anywhere else.
  if (auto written = base::replace_file_atomically(path->string(), payload, 0600); !written) return written;
  return {};
}

std::optional<std::string> read_session_file() {
  auto path = session_file_path();
  if (!path) return std::nullopt;
  auto content = base::read_settings_file(path->string(), kMaxSessionFileBytes);
  if (!content) {
    if (std::error_code ec; fs::symlink_status(*path, ec).type() != fs::file_type::not_found) {
      base::log::warn(base::log::kSession, "ruvo session file not read: " + path->string() + ": " + content.error());
    }
    return std::nullopt;
  }
  if (!is_storable(*content)) return std::nullopt;
  return std::move(*content);
}

void remove_session_file() {
  auto path = session_file_path();
  if (!path) return;
  std::error_code ignored;
  fs::remove(*path, ignored);
}

}  // namespace ruvo::session
