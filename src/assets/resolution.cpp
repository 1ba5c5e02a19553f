#include "src/assets/resolution.hpp"

#include <array>

#include "src/assets/path_key.hpp"

namespace ruvo::assets {
namespace {

constexpr std::string_view kRootPage = "/index.html";
// The fixed segments under which routes with a variable part are exported.
constexpr std::array<std::string_view, 2> kPlaceholders = {"_", "__placeholder"};

// The non-empty segments of the target's path as sent (query and fragment dropped).
std::vector<std::string_view> raw_segments(std::string_view target) {
  std::string_view path = target.substr(0, target.find_first_of("?#"));
  std::vector<std::string_view> segments;
  while (!path.empty()) {
    const std::size_t end = std::min(path.find('/'), path.size());
    if (end > 0) segments.push_back(path.substr(0, end));
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return segments;
}

std::string joined(const std::vector<std::string_view>& segments) {
  std::string path;
  for (std::string_view segment : segments) {
    path += '/';
    path.append(segment);
  }
  return path;
}

// The placeholder documents that may answer the target: its last segment as the route's value (the
// route's document), then the one before it as the value with the last one a file of the route.
std::vector<std::string> placeholder_candidates(std::string_view target) {
  std::vector<std::string> candidates;
  const std::vector<std::string_view> segments = raw_segments(target);
  auto add = [&](std::size_t value_at, std::string_view document) {
    for (std::string_view placeholder : kPlaceholders) {
      if (segments[value_at] == placeholder) continue;
      std::vector<std::string_view> exported = segments;
      exported[value_at] = placeholder;
      candidates.push_back(asset_key_for_target(joined(exported)) + std::string(document));
    }
  };
  if (segments.size() >= 2) add(segments.size() - 1, "/index.html");
  if (segments.size() >= 3) add(segments.size() - 2, "");
  return candidates;
}

}  // namespace

Resolution resolve_asset(std::string_view target, const std::function<bool(std::string_view)>& has) {
  const std::string key = asset_key_for_target(target);
  std::vector<std::string> chain = {key, key + ".html", key + "/index.html"};
  for (std::string& candidate : placeholder_candidates(target)) chain.push_back(std::move(candidate));
  chain.emplace_back(kRootPage);
  Resolution resolution;
  for (std::string& candidate : chain) {
    if (has(candidate)) {
      resolution.key = std::move(candidate);
      return resolution;
    }
    resolution.misses.push_back(std::move(candidate));
  }
  return resolution;
}

}  // namespace ruvo::assets
