/*
 * Implements the update flow. create reads and checks the settings, and check asks each configured
 * endpoint in turn for a release description. download_and_install streams the package into a
 * fresh temporary folder, verifies its minisign signature, detects its kind and starts it. An ELF
 * package replaces the running executable and is started in its place. Any other package becomes
 * an installer file, extracted first when it is a ZIP, which the shell starts with a command built
 * from the running process's arguments. Every failure before that start removes the folder.
 */
#include "src/updater/updater.hpp"

#include <cstddef>
#include <fstream>
#include <span>

#include "src/desktop/relaunch.hpp"
#include "src/updater/minisign.hpp"
#include "src/updater/package_file.hpp"
#include "src/updater/package_kind.hpp"
#include "src/updater/temp_folder.hpp"
#include "src/updater/windows_installer_command.hpp"
#include "src/updater/zip_installer_entry.hpp"

namespace ruvo::updater {
namespace {

// Writes the content in binary mode and truncates any existing file. The stream is checked only
// after close, so a failed flush is reported as well as a failed write.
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

// The public key is checked once here, so a bad key makes creation fail rather than every later
// install.
std::expected<Updater, std::string> Updater::create(const context::AppContext& context, UpdaterServices services) {
  auto settings = read_updater_settings(context.config.facilities.updater, context.config.version, services.target);
  if (!settings) return std::unexpected(settings.error());
  if (auto key = check_minisign_public_key(settings->pubkey); !key) return std::unexpected(key.error());
  return Updater(std::move(*settings), std::move(services));
}

// Endpoints are tried in order. Only a failed request or a non-2xx status moves on to the next
// one; a 204, a parse failure or a usable reply ends the loop. When every endpoint fails, the last
// endpoint's error is returned. With no endpoints at all, that error is an empty string.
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
    // A malformed release description fails the whole check; later endpoints are not tried.
    if (!release) return std::unexpected(release.error());
    // An equal version counts as nothing newer. For example, running 1.4.0 while 1.4.0 is offered
    // gives none.
    if (release->semver <= settings_.current_version) return std::nullopt;
    return *release;
  }
  return std::unexpected(last_error);
}

// The body goes into the file piece by piece through on_body while it arrives. finish runs only
// after a 2xx status, and it must succeed before the file is returned for bytes() and text() to
// read.
std::expected<PackageFile, std::string> Updater::download(const Release& release, const std::filesystem::path& to) {
  auto file = PackageFile::create(to);
  if (!file) return std::unexpected(file.error());
  auto reply = services_.http.get(platform::HttpRequest{
      .url = release.url,
      .headers = {{"Accept", "application/octet-stream"}},
      .timeout = services_.download_timeout,
      .max_body_bytes = kMaxPackageBytes,
      .on_body = [&file](std::string_view piece) { return file->append(piece); },
  });
  if (!reply) return std::unexpected(reply.error());
  if (reply->status < 200 || reply->status > 299) {
    return std::unexpected("Download request failed with status: " + std::to_string(reply->status));
  }
  if (auto mapped = file->finish(); !mapped) return std::unexpected(mapped.error());
  return std::move(*file);
}

std::expected<void, std::string> Updater::download_and_install(const Release& release) {
  // The package goes to a folder of its own as it arrives, and is checked there.
  auto folder = make_temp_folder(services_.temp_dir, services_.random);
  if (!folder) return std::unexpected(folder.error());
  // Removal errors are ignored so that cleanup never replaces the error that caused it.
  auto remove_folder = [&] {
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
  };
  // A package whose installer did not start is not left behind.
  auto discard = [&](std::string error) -> std::expected<void, std::string> {
    remove_folder();
    return std::unexpected(std::move(error));
  };

  auto package = download(release, *folder / "ruvo-desktop-update.download");
  if (!package) return discard(package.error());
  // The signature covers the downloaded bytes and is checked before the kind is detected or
  // anything is written, replaced or started.
  if (auto ok = verify_minisign(package->bytes(), release.signature, settings_.pubkey); !ok) return discard(ok.error());
  auto kind = detect_package_kind(package->bytes(), settings_.target);
  if (!kind) return discard(kind.error());
  platform::Process& process = services_.process;

  if (*kind == PackageKind::ElfExecutable) {
    // The new program takes the running one's place on disk, then starts as it was started.
    auto executable = process.executable_path();
    if (!executable) return discard(executable.error());
    auto replaced = process.replace_executable(*executable, package->bytes());
    // The folder is removed whether or not the replacement worked, because the package bytes have
    // already been handed over.
    remove_folder();
    if (!replaced) return std::unexpected(replaced.error());
    return desktop::start_replacement(process, *executable);
  }

  PackageKind installer_kind = *kind;
  // The installer file is named by its kind's extension. For a ZIP, the name is computed again
  // once the entry's kind is known; for example, a ZIP holding setup.msi ends up as
  // ruvo-desktop-update.msi.
  auto path = *folder / ("ruvo-desktop-update." + std::string(package_extension(installer_kind)));
  if (*kind == PackageKind::ZipArchive) {
    auto entry = zip_installer_entry(package->text());
    if (!entry) return discard(entry.error());
    installer_kind = entry->kind;
    path = *folder / ("ruvo-desktop-update." + std::string(package_extension(installer_kind)));
    if (auto ok = write_file(path, entry->content); !ok) return discard(ok.error());
  } else {
    std::error_code error;
    // A non-ZIP installer is renamed rather than copied; the source and target are in the same
    // folder.
    std::filesystem::rename(package->path(), path, error);
    if (error) return discard("cannot write " + path.string() + ": " + error.message());
  }
  std::error_code ignored;
  // The download file goes once the installer file exists. After a rename nothing is left here,
  // and the ignored error code covers a failed removal.
  std::filesystem::remove(*folder / "ruvo-desktop-update.download", ignored);

  auto args = process.arguments();
  // WindowsInstaller files are started through msiexec, and any other installer kind is run as the
  // program itself.
  auto command = installer_kind == PackageKind::WindowsInstaller
                     ? msi_install_command(path.string(), settings_.install_mode, args, services_.system_root)
                     : executable_install_command(path.string(), settings_.install_mode, args);
  // After a successful start the folder is left in place, because the started command refers to
  // the installer file inside it.
  if (auto started = process.shell_open(command); !started) return discard(started.error());
  return {};
}

}  // namespace ruvo::updater
