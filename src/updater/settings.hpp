// The self-update facility's settings, read from the JSON object the configuration hands it:
// `active`, `endpoints` (address templates), `pubkey` and `windows.installMode`.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/updater/semver.hpp"
#include "src/updater/update_target.hpp"

namespace ruvo::updater {

// How a Windows installer shows itself: a progress window without questions, the installer's basic
// interface, or nothing at all.
enum class InstallMode { Passive, BasicUi, Quiet };

struct UpdaterSettings {
  std::vector<std::string> endpoints;  // filled in, in the order they are tried
  std::string pubkey;                  // Base64 of a minisign public-key file
  InstallMode install_mode = InstallMode::Passive;
  SemVer current_version;
  Target target = Target::LinuxX86_64;
};

// Reads the settings and fills `{{target}}` and `{{current_version}}` into every endpoint. Fails when
// the facility is switched off, has no endpoint or key, or an endpoint is not an https address.
std::expected<UpdaterSettings, std::string> read_updater_settings(const nlohmann::ordered_json& settings,
                                                                  std::string_view current_version, Target target);

}  // namespace ruvo::updater
