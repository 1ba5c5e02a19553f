/*
 * Answers each request for the application's own scheme by passing the request's target to the
 * asset server and turning its reply into a scheme response. The registered handler reads the
 * context through a raw pointer on every request, so the context must outlive the web context.
 */
#include "src/platform/gtk/app_scheme.hpp"

#include <string>
#include <utility>
#include <vector>

#include "src/assets/app_origin.hpp"
#include "src/assets/serving.hpp"
#include "src/platform/gtk/scheme_reply.hpp"

namespace ruvo::platform::gtk {
namespace {

void finish(WebKitURISchemeRequest* request, assets::ProtocolResponse response) {
  // Content-Type comes first, then the asset server's extra headers in their original order.
  std::vector<std::pair<std::string, std::string>> headers{{"Content-Type", std::move(response.content_type)}};
  for (auto& header : response.headers) headers.push_back(std::move(header));
  finish_scheme_request(request, response.status, std::move(response.body), headers);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& context = *static_cast<const context::AppContext*>(data);
  finish(request,
         assets::serve_app_request(context, assets::app_request_target(webkit_uri_scheme_request_get_uri(request))));
}

}  // namespace

void register_app_scheme(WebKitWebContext* web_context, const context::AppContext& context) {
  std::string scheme(assets::kAppScheme);
  // No destroy callback is given, because the handler does not own the context.
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), on_request,
                                         const_cast<context::AppContext*>(&context), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace ruvo::platform::gtk
