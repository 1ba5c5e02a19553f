/*
 * Decides navigations by origin. The application origin, inline frame documents and application
 * blobs pass; otherwise only https origins on the configured web domain do.
 */
#include "src/ipc/navigation_rule.hpp"

#include <string>

#include "src/assets/app_origin.hpp"
#include "src/ipc/request.hpp"

namespace ruvo::ipc {
namespace {

// `https://<domain>` or `https://<anything>.<domain>`, on the default port.
bool on_web_domain(std::string_view origin, std::string_view web_domain) {
  static constexpr std::string_view kHttps = "https://";
  if (web_domain.empty() || !origin.starts_with(kHttps)) return false;
  std::string_view host = origin.substr(kHttps.size());
  if (host == web_domain) return true;
  // A subdomain needs at least one character and a dot before the domain. With domain example.com,
  // "docs.example.com" passes, while "badexample.com" leaves the label "bad" with no dot and
  // fails.
  if (host.size() <= web_domain.size() + 1 || !host.ends_with(web_domain)) return false;
  const std::string_view label = host.substr(0, host.size() - web_domain.size());
  return label.ends_with('.') && label.find_first_of("@:") == std::string_view::npos && label.size() > 1;
}

}  // namespace

bool navigation_allowed(std::string_view uri, std::string_view web_domain) {
  const std::string origin = origin_of(uri);
  if (origin == assets::kAppOrigin) return true;
  if (uri == "about:srcdoc") return true;  // a frame's inline document
  if (uri.starts_with("blob:") && origin_of(uri.substr(5)) == assets::kAppOrigin) return true;
  return on_web_domain(origin, web_domain);
}

}  // namespace ruvo::ipc
