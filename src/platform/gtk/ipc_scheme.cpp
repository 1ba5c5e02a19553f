// The fetch channel: POST ipc://localhost/<command>. WebKit runs this handler for requests from pages
// of any origin, so the router checks Origin and the sending view before anything else.
#include <libsoup/soup.h>

#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/gtk/ipc_bridge.hpp"
#include "src/platform/gtk/scheme_reply.hpp"

namespace ruvo::platform::gtk {
namespace {

std::string header(SoupMessageHeaders* headers, std::string_view name) {
  if (!headers) return {};
  const char* value = soup_message_headers_get_one(headers, std::string(name).c_str());
  return value ? value : "";
}

std::string read_body(WebKitURISchemeRequest* request) {
  std::string body;
  GObjectPtr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  if (!stream) return body;
  char buffer[16384];
  for (;;) {
    gssize n = g_input_stream_read(stream.get(), buffer, sizeof buffer, nullptr, nullptr);
    if (n <= 0) break;
    body.append(buffer, static_cast<std::size_t>(n));
  }
  return body;
}

std::string command_of(WebKitURISchemeRequest* request) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (!path) return {};
  if (*path == '/') ++path;
  GCharsPtr decoded(g_uri_unescape_string(path, nullptr));
  return decoded ? decoded.get() : "";
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto& bridge = *static_cast<GtkIpcBridge*>(data);
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const char* view_uri = view ? webkit_web_view_get_uri(view) : nullptr;
  const char* method = webkit_uri_scheme_request_get_http_method(request);

  ipc::IpcRequest ipc{
      .channel = ipc::IpcChannel::Fetch,
      .command = command_of(request),
      .content_type = header(headers, "Content-Type"),
      .body = {},
      .invoke_key = header(headers, ipc::kHeaderInvokeKey),
      .callback = header(headers, ipc::kHeaderCallback),
      .error_callback = header(headers, ipc::kHeaderError),
      .origin = header(headers, "Origin"),
      .view_url = view_uri ? view_uri : "",
      .window_label = view ? bridge.label_of(view) : std::string(),
  };
  // Only POSTs carry calls; anything else is treated like a request without the key.
  if (!method || std::string_view(method) != "POST")
    ipc.invoke_key.clear();
  else
    ipc.body = read_body(request);

  // The request is held until its reply is written, and let go on the main thread, where WebKit's
  // objects live (the router may answer from any thread).
  g_object_ref(request);
  AppHandle& app = bridge.app();
  auto dropped = bridge.router().route(app, std::move(ipc), [request, &app](ipc::IpcReply reply) {
    on_main_thread(app, [request, reply = std::move(reply)] {
      finish_scheme_request(request, 200, reply.body, ipc::reply_headers(reply));
      g_object_unref(request);
    });
  });
  if (dropped) {
    // Dropped: nothing ran, and the page learns nothing beyond the refusal itself.
    finish_scheme_request(request, 403, "", {});
    g_object_unref(request);
  }
}

}  // namespace

void register_ipc_scheme(WebKitWebContext* web_context, GtkIpcBridge& bridge) {
  std::string scheme(ipc::kIpcScheme);
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), on_request, &bridge, nullptr);
  // Secure, so that the application's secure pages may fetch it; CORS-enabled, so that they can read the
  // reply. Not local: WebKit refuses fetches to local schemes.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace ruvo::platform::gtk
