/*
 * Turns the configuration's updater JSON into UpdaterSettings. It rejects a switched-off updater,
 * a running version that does not parse, and a missing or empty key. It also rejects an empty
 * endpoint list and any endpoint that is not https once its placeholders are filled in. The
 * Windows install mode defaults to passive when it is not given.
 */
#include "src/updater/settings.hpp"

namespace ruvo::updater {
namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // scanned again and cannot loop.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool starts_with_https(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

std::expected<InstallMode, std::string> read_install_mode(const nlohmann::ordered_json& settings) {
  auto windows = settings.find("windows");
  // A missing or null `windows` or `installMode` means passive.
  if (windows == settings.end() || windows->is_null()) return InstallMode::Passive;
  if (!windows->is_object()) return std::unexpected("`windows` must be an object");
  auto mode = windows->find("installMode");
  if (mode == windows->end() || mode->is_null()) return InstallMode::Passive;
  // Comparing with a JSON value is false for non-strings, so a number such as 5 falls through to
  // the "unknown install mode 5" error.
  if (*mode == "passive") return InstallMode::Passive;
  if (*mode == "basicUi") return InstallMode::BasicUi;
  if (*mode == "quiet") return InstallMode::Quiet;
  return std::unexpected("unknown install mode " + mode->dump());
}

}  // namespace

std::expected<UpdaterSettings, std::string> read_updater_settings(const nlohmann::ordered_json& settings,
                                                                  std::string_view current_version, Target target) {
  if (!settings.is_object()) return std::unexpected("the updater has no settings");
  // A missing or null `active` leaves the updater on. Only an explicit false switches it off.
  if (auto active = settings.find("active"); active != settings.end() && !active->is_null()) {
    if (!active->is_boolean()) return std::unexpected("`active` must be a boolean");
    if (!active->get<bool>()) return std::unexpected("the updater is not active");
  }
  UpdaterSettings out;
  out.target = target;
  // The running version must parse even though the endpoints receive its raw text.
  auto version = parse_semver(current_version);
  if (!version) return std::unexpected("the running version is not a semantic version: " + version.error());
  out.current_version = *version;

  auto pubkey = settings.find("pubkey");
  if (pubkey == settings.end() || !pubkey->is_string() || pubkey->get<std::string>().empty()) {
    return std::unexpected("`pubkey` is missing");
  }
  out.pubkey = pubkey->get<std::string>();

  auto endpoints = settings.find("endpoints");
  if (endpoints == settings.end() || !endpoints->is_array() || endpoints->empty()) {
    return std::unexpected("no update endpoint is configured");
  }
  // One non-string entry rejects the whole list, even when other endpoints are valid.
  for (const auto& endpoint : *endpoints) {
    if (!endpoint.is_string()) return std::unexpected("an update endpoint is not a text");
    std::string url = endpoint.get<std::string>();
    // Placeholders are filled in before the https test, so the test judges the finished address.
    replace_all(url, "{{target}}", target_name(target));
    replace_all(url, "{{current_version}}", current_version);
    // Only the certificate-checked transport may tell the application what to install.
    if (!starts_with_https(url)) return std::unexpected("update endpoint is not an https address: " + url);
    out.endpoints.push_back(std::move(url));
  }
  auto mode = read_install_mode(settings);
  if (!mode) return std::unexpected(mode.error());
  out.install_mode = *mode;
  return out;
}

}  // namespace ruvo::updater
