// The HTTPS client on libcurl.
#include <cstdlib>
#include <mutex>

#include <curl/curl.h>

#include "src/platform/linux/http_client.hpp"

namespace ruvo::platform::linux {
namespace {

// A transfer that moves less than this many bytes per second for kStallSeconds is given up.
constexpr long kStallBytesPerSecond = 1;
// Together with kStallBytesPerSecond: a transfer moving under 1 byte per second for 30 seconds is
// aborted, even while request.timeout has time left.
constexpr long kStallSeconds = 30;
// Limits only the connection phase; the whole exchange is still bounded by request.timeout.
constexpr long kConnectSeconds = 15;
constexpr long kMaxRedirects = 10;

// curl_global_init must not run concurrently with other libcurl calls. std::call_once makes it run
// exactly once, even when several threads call get at the same time.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State shared between get and append_body through CURLOPT_WRITEDATA. libcurl reports any refused
// write as a plain write error, so the two flags tell get which of its own refusals ended the
// transfer.
struct BodySink {
  std::string* body;
  const std::function<bool(std::string_view)>* on_body;
  std::size_t max_bytes;
  std::size_t received = 0;
  bool too_large = false;
  bool not_stored = false;
};

// Called with decoded bytes, so the cap holds for what the body becomes, not for what travelled.
size_t append_body(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t n = size * count;
  // Comparing against the remaining room, rather than testing received + n, cannot overflow when
  // max_bytes is SIZE_MAX. For example, with max 100, received 90 and a 20-byte chunk, 20 > 10
  // sets too_large.
  if (n > sink->max_bytes - sink->received) {
    sink->too_large = true;
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error.
    return 0;  // ends the transfer
  }
  sink->received += n;
  // A set on_body takes every piece, and response.body stays empty.
  if (*sink->on_body) {
    if (!(*sink->on_body)(std::string_view(data, n))) {
      sink->not_stored = true;
      return 0;
    }
  } else {
    sink->body->append(data, n);
  }
  return n;
}

// Frees the header list and the easy handle on every return path from get. curl is null when
// curl_easy_init fails, and get checks for that before use.
struct CurlHandle {
  CURL* curl = curl_easy_init();
  curl_slist* headers = nullptr;
  ~CurlHandle() {
    curl_slist_free_all(headers);
    if (curl) curl_easy_cleanup(curl);
  }
};

class CurlHttpsClient final : public HttpClient {
 public:
  std::expected<HttpResponse, std::string> get(const HttpRequest& request) override {
    init_curl_once();
    CurlHandle handle;
    if (!handle.curl) return std::unexpected("could not create an http request");
    CURL* curl = handle.curl;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};

    for (const auto& [name, value] : request.headers) {
      // curl_slist_append keeps its own copy of the string, so the temporary built here may go
      // away at once.
      handle.headers = curl_slist_append(handle.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle.headers);
    // Restricting both the first request and every redirect to https makes an http address fail
    // without a reply.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl pins the CA bundle it was built with and ignores OpenSSL's variable, so honour it here.
    if (const char* ca_file = std::getenv("SSL_CERT_FILE"); ca_file && *ca_file) {
      curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file);
    }
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Stops libcurl from using signals for its timeouts, which would disturb other threads of the
    // program.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An empty string offers every encoding libcurl supports and has it decode the body, so
    // append_body sees decoded bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ruvo-desktop");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
    BodySink sink{.body = &response.body, .on_body = &request.on_body, .max_bytes = request.max_body_bytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    CURLcode code = curl_easy_perform(curl);
    // The sink's flags are checked before the CURLcode, because that code alone would only show a
    // generic write error.
    if (sink.too_large) return std::unexpected(reply_too_large(request.max_body_bytes));
    if (sink.not_stored) return std::unexpected(std::string(kBodyNotStored));
    if (code != CURLE_OK) {
      // The error buffer's detailed text is preferred; curl_easy_strerror's generic text is the
      // fallback when the buffer stayed empty.
      return std::unexpected(std::string("http request failed: ") + (error[0] ? error : curl_easy_strerror(code)));
    }
    // Read only after a completed transfer, so any status, 404 or 500 included, comes back as a
    // reply rather than a failure.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
  }
};

}  // namespace

std::unique_ptr<HttpClient> make_https_client() { return std::make_unique<CurlHttpsClient>(); }

}  // namespace ruvo::platform::linux
