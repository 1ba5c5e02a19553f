// How the application origin answers the web view: the embedded table behind a fallback chain, with
// the content security policy on every page.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/app_context.hpp"

namespace ruvo::assets {

struct ProtocolResponse {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// `target` is the request URL's path with any query and fragment (e.g. "/login/index.txt?_rsc=1").
ProtocolResponse serve_app_request(const context::AppContext& context, std::string_view target);

}  // namespace ruvo::assets
