// The origin the application's own pages are served from.
#pragma once

#include <string>
#include <string_view>

namespace ruvo::assets {

inline constexpr std::string_view kAppScheme = "app";
inline constexpr std::string_view kAppOrigin = "app://localhost";

// The address of an application page, e.g. "index.html" -> "app://localhost/index.html".
inline std::string app_url(std::string_view page) {
  std::string url(kAppOrigin);
  if (!page.starts_with('/')) url += '/';
  url += page;
  return url;
}

// The path and query of an address on the application origin ("app://localhost/a?b" -> "/a?b").
inline std::string app_request_target(std::string_view uri) {
  auto scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos) return std::string(uri);
  auto path_start = uri.find('/', scheme_end + 3);
  if (path_start == std::string_view::npos) return "/";
  return std::string(uri.substr(path_start));
}

}  // namespace ruvo::assets
