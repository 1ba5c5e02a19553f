// A bare GTK + WebKitGTK window over the same embedded table as the program, with none of the shell
// around it: the baseline of the benchmarks in this folder.
//
//   bare-webview [--page PATH] [--store KEY=VALUE]... [--ipc-channels] [--ipc MEASURE.js]
//
// --page   the exported page to load (default the start page, index.html); prints "page load finished"
//          when it has loaded.
// --store  a local-storage entry set before any page script runs (the state a signed-in start has).
// --ipc-channels  offers the page the bare channels, each answering `null` with no checks and no routing:
//            fetch    a POST to the ipc scheme (ipc://localhost/…);
//            message  window.webkit.messageHandlers.bare.postMessage({callback}), answered by running
//                     window.__bare(callback, null) in the page;
//            reply    window.webkit.messageHandlers.bareReply.postMessage(…), a script message handler with
//                     reply (the engine's own promise).
// --ipc    with the channels, once the page has loaded, runs the round-trip measurement of MEASURE.js on
//          each of them, prints one JSON line {"fetch": …, "message": …, "reply": …} and exits.
// Started by WebKitWebDriver (WEBKIT_INSPECTOR_SERVER set), the driver drives its view.
#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "context/app_context.hpp"
#include "src/assets/app_origin.hpp"
#include "src/base/json.hpp"
#include "src/platform/gtk/app_scheme.hpp"
#include "src/platform/gtk/webdriver_automation.hpp"

namespace {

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
  const byReply = () => window.webkit.messageHandlers.bareReply.postMessage({cmd: 'noop', payload: '{}'});
  return JSON.stringify({fetch: await measureRoundTrips(byFetch), message: await measureRoundTrips(byMessage),
                         reply: await measureRoundTrips(byReply)});
)js";

struct Bare {
  WebKitWebView* view = nullptr;
  bool channels = false;
  std::string measure;  // empty: no IPC measurement
  int status = 0;
};

void answer_null(WebKitURISchemeRequest* request, gpointer) {
  static constexpr char kBody[] = "null";
  GBytes* bytes = g_bytes_new_static(kBody, 4);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, 4);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", "application/json");
  soup_message_headers_replace(headers, "Access-Control-Allow-Origin", "app://localhost");
  webkit_uri_scheme_response_set_content_type(response, "application/json");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  JSCValue* message = webkit_javascript_result_get_js_value(result);
  JSCValue* id = jsc_value_object_get_property(message, "callback");
  char* text = jsc_value_to_string(id);
  std::string script = std::string("window.__bare('") + text + "', null)";
  g_free(text);
  g_object_unref(id);
  webkit_web_view_evaluate_javascript(static_cast<Bare*>(data)->view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

gboolean on_message_with_reply(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                               gpointer) {
  JSCValue* value = jsc_value_new_null(jsc_value_get_context(message));
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  return TRUE;
}

void on_measured(GObject* view, GAsyncResult* result, gpointer data) {
  auto* bare = static_cast<Bare*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) {
    char* text = jsc_value_to_string(value);
    std::printf("%s\n", text);
    std::fflush(stdout);
    g_free(text);
    g_object_unref(value);
  } else {
    std::fprintf(stderr, "measurement failed: %s\n", error ? error->message : "?");
    if (error) g_error_free(error);
    bare->status = 1;
  }
  gtk_main_quit();
}

void on_load(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::fprintf(stderr, "page load finished\n");
  std::fflush(stderr);
  auto* bare = static_cast<Bare*>(data);
  if (bare->measure.empty()) return;
  std::string body = bare->measure + "\n" + kRun;
  webkit_web_view_call_async_javascript_function(view, body.c_str(), static_cast<gssize>(body.size()), nullptr, nullptr,
                                                 nullptr, nullptr, on_measured, bare);
}

std::string read_file(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A script that sets the entries in local storage, as JSON-quoted texts.
std::string storage_script(const std::vector<std::string>& entries) {
  std::string script;
  for (const auto& entry : entries) {
    auto eq = entry.find('=');
    if (eq == std::string::npos) continue;
    script += "localStorage.setItem(" + ruvo::base::Json(entry.substr(0, eq)).dump() + ", " +
              ruvo::base::Json(entry.substr(eq + 1)).dump() + ");\n";
  }
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  Bare bare;
  std::string page = "index.html";
  std::vector<std::string> stored;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--ipc-channels") {
      bare.channels = true;
    } else if (arg == "--automation") {
      // what a driver may add; the driver's environment says it all
    } else if (value && arg == "--page") {
      page = argv[++i];
    } else if (value && arg == "--store") {
      stored.emplace_back(argv[++i]);
    } else if (value && arg == "--ipc") {
      bare.measure = read_file(argv[++i]);
      bare.channels = true;
    } else {
      std::fprintf(stderr, "usage: %s [--page PATH] [--store KEY=VALUE]... [--ipc-channels] [--ipc MEASURE.js]\n",
                   argv[0]);
      return 2;
    }
  }

  static auto context = ruvo::context::build_app_context(ruvo::context::embedded_assets());
  WebKitWebContext* web_context = webkit_web_context_new();
  const bool automation = ruvo::platform::gtk::automation_requested();
  if (automation) ruvo::platform::gtk::enable_automation(web_context, [&bare] { return bare.view; });
  ruvo::platform::gtk::register_app_scheme(web_context, context);
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  if (!stored.empty()) {
    std::string script = storage_script(stored);
    WebKitUserScript* user_script =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, user_script);
    webkit_user_script_unref(user_script);
  }
  if (bare.channels) {
    webkit_web_context_register_uri_scheme(web_context, "ipc", answer_null, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "ipc");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "ipc");
    g_signal_connect(manager, "script-message-received::bare", G_CALLBACK(on_message), &bare);
    webkit_user_content_manager_register_script_message_handler(manager, "bare");
    g_signal_connect(manager, "script-message-with-reply-received::bareReply", G_CALLBACK(on_message_with_reply),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, "bareReply", nullptr);
  }

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  bare.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager",
                                           manager, "is-controlled-by-automation", automation, nullptr));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(bare.view));
  g_signal_connect(bare.view, "load-changed", G_CALLBACK(on_load), &bare);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(bare.view, ruvo::assets::app_url(page).c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return bare.status;
}
