// Which addresses a document in a window may navigate to, decided on the navigation itself, before any
// request leaves: the application's own pages, and for frames the maker's web site (the only outside
// pages the page policy lets a frame show). Everything else, `about:blank` included, is refused, so an
// outside server never sees the request, a form's body or a refresh.
#pragma once

#include <string_view>

namespace ruvo::ipc {

bool navigation_allowed(std::string_view uri, std::string_view web_domain);

}  // namespace ruvo::ipc
