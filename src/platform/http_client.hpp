// An HTTP client for the few requests the shell makes itself (the update check and the package
// download). The real one speaks HTTPS only and checks certificates; src/platform/testing has a
// double that replays canned replies.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::platform {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // The whole exchange must end within this time; a stalled transfer ends sooner.
  std::chrono::milliseconds timeout{std::chrono::seconds(30)};
  // The longest body taken, counted after any content decoding; a longer reply fails the request.
  std::size_t max_body_bytes = std::numeric_limits<std::size_t>::max();
  // When set, the body is handed over piece by piece as it arrives (decoded) and never kept in the
  // reply, so a large download need not fit in memory; returning false ends the request as failed.
  std::function<bool(std::string_view)> on_body;
};

// The failure of a request whose body the receiver could not take.
inline constexpr std::string_view kBodyNotStored = "http request failed: the reply could not be stored";

// The failure of a request whose reply body is longer than its cap.
inline std::string reply_too_large(std::size_t max_body_bytes) {
  return "http request failed: the reply is larger than " + std::to_string(max_body_bytes) + " bytes";
}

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
