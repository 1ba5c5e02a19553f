/*
 * Parses semantic version strings and orders them by SemVer precedence. parse_semver cuts off the
 * `+build` part first, then the `-pre` part, and requires exactly three numeric core parts.
 * Comparison takes major, minor and patch numerically, then the pre-release identifiers. Build
 * metadata never takes part, so operator== also ignores it.
 */
#include "src/updater/semver.hpp"

#include <algorithm>
#include <charconv>

namespace ruvo::updater {
namespace {

bool is_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// A numeric part: digits without a leading zero.
bool read_number(std::string_view s, std::uint64_t& out) {
  // A single "0" is allowed, but "01" is refused.
  if (!is_digits(s) || (s.size() > 1 && s[0] == '0')) return false;
  // from_chars reports result_out_of_range for values above the uint64 range, such as
  // "18446744073709551616", so such versions fail to parse.
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc() && end == s.data() + s.size();
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find(sep, start);
    // Empty parts are kept, so "1..2" yields "1", "" and "2". The identifier checks then reject
    // the empty part.
    parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  bool a_num = is_digits(a), b_num = is_digits(b);
  if (a_num && b_num) {
    // Example: "10" against "9" has length 2 against 1, so it is greater. This relies on
    // parse_semver refusing leading zeros in numeric pre-release identifiers.
    if (a.size() != b.size()) return a.size() <=> b.size();  // no leading zeros: longer is larger
    return a.compare(b) <=> 0;
  }
  // A numeric identifier always sorts below an alphanumeric one, so "1" is less than "alpha".
  if (a_num != b_num) return a_num ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::strong_ordering operator<=>(const SemVer& a, const SemVer& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // If only one side has pre-release identifiers, that side is lower. If both sides have none, the
  // versions are equal.
  if (a.pre_release.empty() || b.pre_release.empty()) {
    return a.pre_release.empty() <=> b.pre_release.empty();  // the release sorts above its pre-releases
  }
  for (std::size_t i = 0; i < a.pre_release.size() && i < b.pre_release.size(); ++i) {
    if (auto c = compare_identifier(a.pre_release[i], b.pre_release[i]); c != 0) return c;
  }
  // When all shared identifiers match, the longer list is greater: 1.0.0-alpha is less than
  // 1.0.0-alpha.1.
  return a.pre_release.size() <=> b.pre_release.size();
}

std::expected<SemVer, std::string> parse_semver(std::string_view text) {
  auto invalid = [&] { return std::unexpected("invalid version `" + std::string(text) + "`"); };
  SemVer version;
  std::string_view rest = text;
  // The build part is split off first, so a dash inside it, as in "1.0.0+build-5", is not taken as
  // the start of a pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) {
    version.build = std::string(rest.substr(plus + 1));
    for (auto part : split(version.build, '.')) {
      if (!is_identifier(part)) return invalid();
    }
    rest = rest.substr(0, plus);
  }
  // Only the first dash starts the pre-release, so later dashes remain part of its identifiers, as
  // in "1.0.0-rc-1".
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    for (auto part : split(rest.substr(dash + 1), '.')) {
      if (!is_identifier(part) || (is_digits(part) && part.size() > 1 && part[0] == '0')) return invalid();
      version.pre_release.emplace_back(part);
    }
    rest = rest.substr(0, dash);
  }
  // Anything left over, such as "1.2" or "v1.2.3", fails here.
  auto core = split(rest, '.');
  if (core.size() != 3 || !read_number(core[0], version.major) || !read_number(core[1], version.minor) ||
      !read_number(core[2], version.patch)) {
    return invalid();
  }
  return version;
}

}  // namespace ruvo::updater
