/*
 * Replays canned replies keyed by exact URL, recording each request before the lookup, so failed
 * requests are kept too.
 */
#include "src/platform/testing/http_client_fake.hpp"

namespace ruvo::platform::testing {

void FakeHttpClient::reply(std::string url, HttpResponse response) {
  std::lock_guard lock(mutex_);
  replies_.insert_or_assign(std::move(url), std::move(response));
}

void FakeHttpClient::fail(std::string url, std::string error) {
  std::lock_guard lock(mutex_);
  replies_.insert_or_assign(std::move(url), std::unexpected(std::move(error)));
}

std::expected<HttpResponse, std::string> FakeHttpClient::get(const HttpRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(request);
  auto it = replies_.find(request.url);
  if (it == replies_.end()) return std::unexpected("http request failed: could not connect to " + request.url);
  // The size limit is checked against the whole canned body before any of it is streamed.
  if (it->second && it->second->body.size() > request.max_body_bytes) {
    return std::unexpected(reply_too_large(request.max_body_bytes));
  }
  // Failures, and requests without an on_body callback, get the stored entry as it is.
  if (!it->second || !request.on_body) return it->second;
  // Handed over in pieces, as a real transfer arrives.
  constexpr std::size_t kPiece = 64 * 1024;
  const std::string& body = it->second->body;
  // E.g. a 150000-byte body goes out as 65536, 65536 and 18928 bytes; a false return from on_body
  // stops the transfer, and a streamed reply carries an empty body.
  for (std::size_t at = 0; at < body.size(); at += kPiece) {
    if (!request.on_body(std::string_view(body).substr(at, kPiece)))
      return std::unexpected(std::string(kBodyNotStored));
  }
  return HttpResponse{.status = it->second->status, .body = {}};
}

std::vector<HttpRequest> FakeHttpClient::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace ruvo::platform::testing
