// The release data the update service answers a check with: `version`, `notes`, `pub_date`, and the
// package's `url` and `signature`, either per platform target under `platforms` or at the top level.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "src/updater/semver.hpp"
#include "src/updater/update_target.hpp"

namespace ruvo::updater {

struct Release {
  std::string version;  // as the service wrote it
  SemVer semver;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;
  std::string url;
  std::string signature;  // Base64 of the package's minisign signature file
};

std::expected<Release, std::string> parse_release(std::string_view body, Target target);

}  // namespace ruvo::updater
