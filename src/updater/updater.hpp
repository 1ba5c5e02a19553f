// The self-update facility: asks the update service whether a newer version is offered, downloads
// its package, verifies the package's minisign signature and starts its installation.
#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "context/app_context.hpp"
#include "src/platform/http_client.hpp"
#include "src/platform/process.hpp"
#include "src/platform/random_source.hpp"
#include "src/updater/package_file.hpp"
#include "src/updater/release_data.hpp"
#include "src/updater/settings.hpp"

namespace ruvo::updater {

// What the facility works with; the commands use the real ones, tests hand in their own.
struct UpdaterServices {
  platform::HttpClient& http;
  platform::Process& process;
  platform::RandomSource& random;  // names the folder a package is written to
  Target target = build_target();
  // Where Windows packages are written before their installer starts.
  std::filesystem::path temp_dir = std::filesystem::temp_directory_path();
  // %SYSTEMROOT%, which holds msiexec.exe; none when the variable is not set.
  std::optional<std::string> system_root;
  std::chrono::milliseconds check_timeout{std::chrono::seconds(30)};
  std::chrono::milliseconds download_timeout{std::chrono::minutes(15)};
};

// A release description is a few KiB; the package the size of a program. Replies beyond these fail.
inline constexpr std::size_t kMaxReleaseReplyBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPackageBytes = 512 * 1024 * 1024;
inline constexpr std::string_view kUnsuccessfulStatus = "update endpoint did not respond with a successful status code";

class Updater {
 public:
  // Fails when the application's updater settings do not make a working updater.
  static std::expected<Updater, std::string> create(const context::AppContext& context, UpdaterServices services);

  // The offered release when it is newer than the running version; none when the service offers
  // nothing (status 204) or nothing newer.
  std::expected<std::optional<Release>, std::string> check();

  // Downloads, verifies and writes the package, and starts what installs it; returns once that has
  // started. Nothing is started when any step fails.
  std::expected<void, std::string> download_and_install(const Release& release);

 private:
  Updater(UpdaterSettings settings, UpdaterServices services);
  std::expected<PackageFile, std::string> download(const Release& release, const std::filesystem::path& to);

  UpdaterSettings settings_;
  UpdaterServices services_;
};

}  // namespace ruvo::updater
