// An HTTP client that replays canned replies by address and records every request it was given.
#pragma once

#include <map>
#include <mutex>

#include "src/platform/http_client.hpp"

namespace ruvo::platform::testing {

class FakeHttpClient final : public HttpClient {
 public:
  // The reply (or the failure) for requests to `url`; an address without one fails as unreachable.
  void reply(std::string url, HttpResponse response);
  void fail(std::string url, std::string error);

  std::expected<HttpResponse, std::string> get(const HttpRequest& request) override;
  std::vector<HttpRequest> requests() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::expected<HttpResponse, std::string>> replies_;
  std::vector<HttpRequest> requests_;
};

}  // namespace ruvo::platform::testing
