// An HTTP client for the few requests the shell makes itself (the update check and the package
// download). The real one speaks HTTPS only and checks certificates; src/platform/testing has a
// double that replays canned replies.
#pragma once

#include <chrono>
#include <expected>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::platform {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // The whole exchange must end within this time; a stalled transfer ends sooner.
  std::chrono::milliseconds timeout{std::chrono::seconds(30)};
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // A GET request. Fails only when no reply arrived (no connection, TLS or certificate failure,
  // time-out, a scheme other than https); any status the server sent is a reply.
  virtual std::expected<HttpResponse, std::string> get(const HttpRequest& request) = 0;
};

}  // namespace ruvo::platform
