// The HTTPS client of this back end.
#pragma once

#include <memory>

#include "src/platform/http_client.hpp"
#include "src/platform/linux/namespace_guard.hpp"

namespace ruvo::platform::linux {

// libcurl with certificate and host-name verification against the system's trusted certificates, or
// against the file named by SSL_CERT_FILE when that is set. Follows redirects to https addresses only.
std::unique_ptr<HttpClient> make_https_client();

}  // namespace ruvo::platform::linux
