/*
 * Answers a custom-scheme request from an in-memory body. The body is wrapped in GBytes without a
 * copy, read through a memory stream, and sent with a status and libsoup response headers.
 */
#include "src/platform/gtk/scheme_reply.hpp"

#include <libsoup/soup.h>

#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {

void finish_scheme_request(WebKitURISchemeRequest* request, int status, std::string body,
                           const std::vector<std::pair<std::string, std::string>>& headers) {
  // The GBytes free function deletes this string once the last reference to the bytes is dropped,
  // so the buffer lives as long as the stream reads it.
  auto* owned = new std::string(std::move(body));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, owned));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(status), nullptr);
  // The response takes the headers over.
  SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : headers) {
    // replace keeps one value per name, so with duplicate names the last one wins: X-A: 1 followed
    // by X-A: 2 sends X-A: 2.
    soup_message_headers_replace(soup_headers, name.c_str(), value.c_str());
    if (name == "Content-Type") webkit_uri_scheme_response_set_content_type(response.get(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), soup_headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace ruvo::platform::gtk
