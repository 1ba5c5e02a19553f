#include "src/updater/updater.hpp"

#include <cstddef>
#include <fstream>
#include <span>

#include "src/desktop/relaunch.hpp"
#include "src/updater/minisign.hpp"
#include "src/updater/package_kind.hpp"
#include "src/updater/temp_folder.hpp"
#include "src/updater/windows_installer_command.hpp"
#include "src/updater/zip_installer_entry.hpp"

namespace ruvo::updater {
namespace {

std::span<const std::byte> bytes_of(std::string_view text) { return std::as_bytes(std::span(text)); }

std::expected<void, std::string> write_file(const std::filesystem::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) return std::unexpected("cannot write " + path.string());
  return {};
}

}  // namespace

Updater::Updater(UpdaterSettings settings, UpdaterServices services)
    : settings_(std::move(settings)), services_(std::move(services)) {}

std::expected<Updater, std::string> Updater::create(const context::AppContext& context, UpdaterServices services) {
  auto settings = read_updater_settings(context.config.facilities.updater, context.config.version, services.target);
  if (!settings) return std::unexpected(settings.error());
  if (auto key = check_minisign_public_key(settings->pubkey); !key) return std::unexpected(key.error());
  return Updater(std::move(*settings), std::move(services));
}

std::expected<std::optional<Release>, std::string> Updater::check() {
  std::string last_error;
  for (const auto& endpoint : settings_.endpoints) {
    auto reply = services_.http.get(platform::HttpRequest{
        .url = endpoint,
        .headers = {{"Accept", "application/json"}},
        .timeout = services_.check_timeout,
        .max_body_bytes = kMaxReleaseReplyBytes,
    });
    if (!reply) {
      last_error = reply.error();
      continue;
    }
    if (reply->status == 204) return std::nullopt;
    if (reply->status < 200 || reply->status > 299) {
      last_error = kUnsuccessfulStatus;
      continue;
    }
    auto release = parse_release(reply->body, settings_.target);
    if (!release) return std::unexpected(release.error());
    if (release->semver <= settings_.current_version) return std::nullopt;
    return *release;
  }
  return std::unexpected(last_error);
}

std::expected<std::string, std::string> Updater::download(const Release& release) {
  auto reply = services_.http.get(platform::HttpRequest{
      .url = release.url,
      .headers = {{"Accept", "application/octet-stream"}},
      .timeout = services_.download_timeout,
      .max_body_bytes = kMaxPackageBytes,
  });
  if (!reply) return std::unexpected(reply.error());
  if (reply->status < 200 || reply->status > 299) {
    return std::unexpected("Download request failed with status: " + std::to_string(reply->status));
  }
  return std::move(reply->body);
}

std::expected<void, std::string> Updater::download_and_install(const Release& release) {
  auto package = download(release);
  if (!package) return std::unexpected(package.error());
  if (auto ok = verify_minisign(bytes_of(*package), release.signature, settings_.pubkey); !ok) {
    return std::unexpected(ok.error());
  }
  auto kind = detect_package_kind(bytes_of(*package), settings_.target);
  if (!kind) return std::unexpected(kind.error());
  platform::Process& process = services_.process;

  if (*kind == PackageKind::ElfExecutable) {
    // The new program takes the running one's place on disk, then starts as it was started.
    auto executable = process.executable_path();
    if (!executable) return std::unexpected(executable.error());
    if (auto ok = process.replace_executable(*executable, bytes_of(*package)); !ok) return std::unexpected(ok.error());
    return desktop::start_replacement(process, *executable);
  }

  PackageKind installer_kind = *kind;
  if (*kind == PackageKind::ZipArchive) {
    auto entry = zip_installer_entry(*package);
    if (!entry) return std::unexpected(entry.error());
    *package = std::move(entry->content);
    installer_kind = entry->kind;
  }
  auto folder = make_temp_folder(services_.temp_dir, services_.random);
  if (!folder) return std::unexpected(folder.error());
  // A package whose installer did not start is not left behind.
  auto discard = [&](std::string error) -> std::expected<void, std::string> {
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    return std::unexpected(std::move(error));
  };
  auto path = *folder / ("ruvo-desktop-update." + std::string(package_extension(installer_kind)));
  if (auto ok = write_file(path, *package); !ok) return discard(ok.error());

  auto args = process.arguments();
  auto command = installer_kind == PackageKind::WindowsInstaller
                     ? msi_install_command(path.string(), settings_.install_mode, args, services_.system_root)
                     : executable_install_command(path.string(), settings_.install_mode, args);
  if (auto started = process.shell_open(command); !started) return discard(started.error());
  return {};
}

}  // namespace ruvo::updater
