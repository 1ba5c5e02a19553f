// The bare channels, for comparison with the bridge: the same two transports (a POST to the ipc scheme,
// a message answered by running a callback in the page) with no checks, no routing and no JSON work on
// the native side. Prints one JSON line {"fetch": {...}, "message": {...}} and exits.
// Usage: ipc-bare-channel-bench <tests/e2e/ipc_roundtrip.js>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kPage = "<!doctype html><title>bare</title>";

// Runs as the body of an async function after the measure file, so top-level await and return work
// and measureRoundTrips comes from that file; each message round trip ends when the native side
// calls window.__bare with its id.
constexpr const char* kRun = R"js(
  const callbacks = new Map();
  let next = 1;
  window.__bare = (id, value) => { const cb = callbacks.get(id); callbacks.delete(id); cb(value); };
  const byFetch = () => fetch('ipc://localhost/noop', {method: 'POST', body: '{}',
      headers: {'Content-Type': 'application/json', 'Ruvo-Callback': '1', 'Ruvo-Error': '2'}}).then(r => r.text());
  const byMessage = () => new Promise(resolve => {
    const id = String(next++);
    callbacks.set(id, resolve);
    window.webkit.messageHandlers.bare.postMessage({cmd: 'noop', callback: id, payload: '{}'});
  });
  return JSON.stringify({fetch: await measureRoundTrips(byFetch), message: await measureRoundTrips(byMessage)});
)js";

void answer(WebKitURISchemeRequest* request, const char* type, const std::string& body) {
  GBytes* bytes = g_bytes_new(body.data(), body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", type);
  soup_message_headers_replace(headers, "Access-Control-Allow-Origin", "app://localhost");
  webkit_uri_scheme_response_set_content_type(response, type);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

struct Bench {
  WebKitWebView* view = nullptr;
  std::string measure;
  // Stays 1, a failing exit, unless the script returned a value.
  int status = 1;
};

// Prints the JSON text the script returned, or the error; either way quits the main loop, so main
// returns status.
void on_finished(GObject* view, GAsyncResult* result, gpointer data) {
  auto* bench = static_cast<Bench*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) {
    char* text = jsc_value_to_string(value);
    std::printf("%s\n", text);
    g_free(text);
    g_object_unref(value);
    bench->status = 0;
  } else {
    std::fprintf(stderr, "bench failed: %s\n", error ? error->message : "?");
    if (error) g_error_free(error);
  }
  gtk_main_quit();
}

// Starts only when loading has finished; the measure file comes first so its functions exist
// before kRun calls them.
void on_load(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* bench = static_cast<Bench*>(data);
  std::string body = bench->measure + "\n" + kRun;
  webkit_web_view_call_async_javascript_function(view, body.c_str(), static_cast<gssize>(body.size()), nullptr, nullptr,
                                                 nullptr, nullptr, on_finished, bench);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <ipc_roundtrip.js>\n", argv[0]);
    return 2;
  }
  gtk_init(&argc, &argv);
  Bench bench;
  std::ifstream file(argv[1]);
  std::stringstream text;
  text << file.rdbuf();
  bench.measure = text.str();

  WebKitWebContext* context = webkit_web_context_new();
  // The ipc scheme answers every request with the JSON "null", doing no checks, routing or
  // parsing.
  webkit_web_context_register_uri_scheme(
      context, "app", [](WebKitURISchemeRequest* r, gpointer) { answer(r, "text/html", kPage); }, nullptr, nullptr);
  webkit_web_context_register_uri_scheme(
      context, "ipc", [](WebKitURISchemeRequest* r, gpointer) { answer(r, "application/json", "null"); }, nullptr,
      nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  for (const char* scheme : {"app", "ipc"}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  // The message counterpart of the ipc scheme: reads the callback id and runs window.__bare with
  // null for it.
  g_signal_connect(manager, "script-message-received::bare",
                   G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
                     JSCValue* message = webkit_javascript_result_get_js_value(result);
                     JSCValue* id = jsc_value_object_get_property(message, "callback");
                     char* text = jsc_value_to_string(id);
                     std::string script = std::string("window.__bare('") + text + "', null)";
                     g_free(text);
                     g_object_unref(id);
                     webkit_web_view_evaluate_javascript(static_cast<Bench*>(data)->view, script.c_str(), -1, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr);
                   }),
                   &bench);
  // Registering the name is what makes window.webkit.messageHandlers.bare exist for the page.
  webkit_user_content_manager_register_script_message_handler(manager, "bare");
  bench.view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", manager, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(bench.view));
  gtk_widget_show_all(window);
  // Connected before the load starts, so the finished event cannot be missed.
  g_signal_connect(bench.view, "load-changed", G_CALLBACK(on_load), &bench);
  webkit_web_view_load_uri(bench.view, "app://localhost/");
  gtk_main();
  return bench.status;
}
