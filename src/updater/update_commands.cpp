/*
 * Serves the application's update calls. check_for_updates only reports whether a newer release
 * exists. check_and_install_updates also downloads and starts the installer, then exits the app.
 * Both wrappers first gather the window shell's HTTP client, process runner and random source into
 * UpdaterServices, and then call the matching `_using` function with them. Those functions build
 * an Updater from the app context and answer through the resolver.
 */
#include "src/updater/update_commands.hpp"

#include <cstdlib>

#include "src/base/logging.hpp"
#include "src/updater/update_replies.hpp"

namespace ruvo::updater {
namespace {

constexpr std::string_view kNotConfigured = "updater not configured: ";
constexpr std::string_view kCheckFailed = "update check failed: ";
constexpr std::string_view kInstallFailed = "install failed: ";

// Joins a fixed prefix such as kCheckFailed with the detail message.
std::string text(std::string_view prefix, std::string_view detail) { return std::string(prefix) + std::string(detail); }

// Runs `body` with the window shell's HTTPS client, process and random source.
template <typename Body>
void with_platform_services(platform::WindowShell& shell, Body body) {
  auto http = shell.http_client();
  auto process = shell.process();
  // The services are built from `http` and `process`, which stay in scope until `body` returns.
  UpdaterServices services{.http = *http, .process = *process, .random = shell.random_source()};
  // system_root is set only when SYSTEMROOT is present and not empty.
  if (const char* root = std::getenv("SYSTEMROOT"); root && *root) services.system_root = root;
  body(services);
}

}  // namespace

void check_for_updates_using(const UpdaterServices& services, platform::AppHandle& app,
                             std::shared_ptr<platform::Resolver> resolver) {
  auto updater = Updater::create(app.context(), services);
  // A plain check reports configuration and check failures by rejecting the call.
  if (!updater) return resolver->reject(text(kNotConfigured, updater.error()));
  auto release = updater->check();
  if (!release) return resolver->reject(text(kCheckFailed, release.error()));
  UpdateCheck reply;
  // An empty inner result means no newer release, and the reply then keeps its defaults.
  if (*release) {
    reply.available = true;
    reply.version = (*release)->version;
    reply.notes = (*release)->notes;
  }
  resolver->resolve(to_json(reply));
}

void check_and_install_updates_using(const UpdaterServices& services, platform::AppHandle& app,
                                     std::shared_ptr<platform::Resolver> resolver) {
  auto updater = Updater::create(app.context(), services);
  if (!updater) {
    base::log::warn(base::log::kUpdater, text(kNotConfigured, updater.error()));
    // The install path always resolves and carries any error inside the UpdateOutcome, logging it
    // as well.
    return resolver->resolve(to_json(UpdateOutcome{.error = text(kNotConfigured, updater.error())}));
  }
  auto release = updater->check();
  if (!release) {
    base::log::warn(base::log::kUpdater, text(kCheckFailed, release.error()));
    return resolver->resolve(to_json(UpdateOutcome{.error = text(kCheckFailed, release.error())}));
  }
  // No update resolves with a default UpdateOutcome.
  if (!*release) {
    base::log::info(base::log::kUpdater, "no update available");
    return resolver->resolve(to_json(UpdateOutcome{}));
  }
  const std::string& version = (*release)->version;
  base::log::info(base::log::kUpdater, "update available: " + version + " -- installing");
  // The failed-install outcome still reports that the version is available.
  if (auto installed = updater->download_and_install(**release); !installed) {
    base::log::warn(base::log::kUpdater, "update install failed: " + installed.error());
    return resolver->resolve(to_json(UpdateOutcome{
        .available = true, .installed = false, .version = version, .error = text(kInstallFailed, installed.error())}));
  }
  // The installer is running: end this process through the normal exit path, so the before-exit
  // clean-up runs, and leave the call unanswered.
  app.run_on_main_thread([&app] { app.exit(0); });
}

void check_for_updates(platform::WindowShell& shell, platform::AppHandle& app,
                       std::shared_ptr<platform::Resolver> resolver) {
  // The resolver moves into the `_using` call, which is the only one that answers it.
  with_platform_services(
      shell, [&](const UpdaterServices& services) { check_for_updates_using(services, app, std::move(resolver)); });
}

void check_and_install_updates(platform::WindowShell& shell, platform::AppHandle& app,
                               std::shared_ptr<platform::Resolver> resolver) {
  with_platform_services(shell, [&](const UpdaterServices& services) {
    check_and_install_updates_using(services, app, std::move(resolver));
  });
}

// The restart is requested directly on `app`, without a main-thread hop.
void relaunch_app(platform::AppHandle& app) {
  base::log::info(base::log::kUpdater, "relaunching after update");
  app.restart();
}

}  // namespace ruvo::updater
