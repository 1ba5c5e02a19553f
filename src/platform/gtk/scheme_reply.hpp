// Answering a request of one of the application's URI schemes with a status, headers and a body.
#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <utility>
#include <vector>

namespace ruvo::platform::gtk {

// Finishes `request`. A `Content-Type` among `headers` is also given to WebKit as the response's
// content type; scripts only see it when it is among the headers too.
void finish_scheme_request(WebKitURISchemeRequest* request, int status, std::string body,
                           const std::vector<std::pair<std::string, std::string>>& headers);

}  // namespace ruvo::platform::gtk
