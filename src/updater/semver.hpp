// Semantic versions (major.minor.patch, optional pre-release and build parts) and their precedence:
// a pre-release sorts below its release, build metadata is ignored.
#pragma once

#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::updater {

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers
  std::string build;

  friend std::strong_ordering operator<=>(const SemVer& a, const SemVer& b);
  friend bool operator==(const SemVer& a, const SemVer& b) { return (a <=> b) == 0; }
};

std::expected<SemVer, std::string> parse_semver(std::string_view text);

}  // namespace ruvo::updater
