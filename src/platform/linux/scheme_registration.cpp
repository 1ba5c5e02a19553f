/*
 * Registers a URL scheme for the current user. The desktop entry is written under
 * data_home/applications, then made the scheme's default handler in config_home/mimeapps.list,
 * with a symlinked list updated at its target. The folders come from the XDG variables when these
 * are absolute, else from defaults under the home folder. Either step's failure ends registration
 * with an error prefixed by the path, and a list that would not change is left unwritten.
 */
#include "src/platform/linux/scheme_registration.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "src/base/whole_file.hpp"
#include "src/desktop/desktop_entry.hpp"

namespace ruvo::platform::linux {
namespace {

// A list of default handlers is a few KiB; anything far larger is not one and is left alone.
constexpr std::size_t kMaxMimeappsBytes = 4 * 1024 * 1024;

// HOME comes first, then the password database entry. If neither gives a folder the result is
// empty, and the defaults become root-based paths such as "/.local/share".
std::string home_dir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The base-directory rules ignore a relative value.
std::string absolute_env_or(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A relative value such as XDG_DATA_HOME="data" falls back, as does an unset or empty one.
  return value && value[0] == '/' ? std::string(value) : fallback;
}

}  // namespace

XdgDirs xdg_dirs_from_environment() {
  std::string home = home_dir();
  return {.data_home = absolute_env_or("XDG_DATA_HOME", home + "/.local/share"),
          .config_home = absolute_env_or("XDG_CONFIG_HOME", home + "/.config")};
}

std::expected<void, std::string> register_scheme_xdg(const SchemeRegistration& registration, const XdgDirs& dirs) {
  auto entry = desktop::desktop_entry_text(registration);
  if (!entry) return std::unexpected(entry.error());
  const std::string desktop_id = desktop::desktop_file_id(registration.identifier);
  const std::string applications = dirs.data_home + "/applications";
  if (auto ok = base::create_folders(applications); !ok) return std::unexpected(applications + ": " + ok.error());
  const std::string entry_path = applications + "/" + desktop_id;
  if (auto ok = base::replace_file_atomically(entry_path, *entry); !ok)
    return std::unexpected(entry_path + ": " + ok.error());

  if (auto ok = base::create_folders(dirs.config_home); !ok)
    return std::unexpected(dirs.config_home + ": " + ok.error());
  std::string mimeapps_path = dirs.config_home + "/mimeapps.list";
  // A list kept elsewhere and linked here (a dotfiles folder) is updated where it lives.
  if (std::error_code ec; std::filesystem::is_symlink(mimeapps_path, ec)) {
    auto target = std::filesystem::weakly_canonical(mimeapps_path, ec);
    if (!ec) mimeapps_path = target.string();
  }
  std::string mimeapps;
  if (auto read = base::read_settings_file(mimeapps_path, kMaxMimeappsBytes)) {
    mimeapps = std::move(*read);
  } else if (std::error_code ec; std::filesystem::exists(mimeapps_path, ec) || ec) {
    return std::unexpected(mimeapps_path + ": " + read.error());
  }
  std::string updated =
      desktop::with_default_handler(mimeapps, desktop::scheme_mime_type(registration.scheme), desktop_id);
  // When the entry is already the default handler, the file is not touched at all.
  if (updated == mimeapps) return {};
  // The rewritten list keeps the mode the user gave it.
  unsigned mode = 0644;
  // Masking with 07777 keeps the permission bits along with setuid, setgid and sticky, and drops
  // the file-type bits. If stat fails, 0644 is used.
  if (struct stat info{}; ::stat(mimeapps_path.c_str(), &info) == 0) mode = info.st_mode & 07777;
  if (auto ok = base::replace_file_atomically(mimeapps_path, updated, mode); !ok) {
    return std::unexpected(mimeapps_path + ": " + ok.error());
  }
  return {};
}

}  // namespace ruvo::platform::linux
