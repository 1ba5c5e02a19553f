/*
 * Allows WebDriver automation on a web context. Each automation session's request for a browsing
 * context is answered with the main window's view through a stored callback.
 */
#include "src/platform/gtk/webdriver_automation.hpp"

#include <cstdlib>

#include "context/app_config.hpp"
#include "src/platform/gtk/gobject_ptr.hpp"

namespace ruvo::platform::gtk {
namespace {

struct AutomationState {
  std::function<WebKitWebView*()> main_view;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<AutomationState*>(data)->main_view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  std::unique_ptr<WebKitApplicationInfo, ReleaseWith<webkit_application_info_unref>> info(
      webkit_application_info_new());
  webkit_application_info_set_name(info.get(), "ruvo-desktop");
  webkit_application_info_set_version(info.get(), 1, 0, 40);
  webkit_automation_session_set_application_info(session, info.get());
  // Every session connects to the same AutomationState, so all of them get the view that main_view
  // returns at the moment they ask.
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

bool automation_requested() {
  const char* server = std::getenv("WEBKIT_INSPECTOR_SERVER");
  // An unset or empty variable counts as not requested.
  return server && *server;
}

void enable_automation(WebKitWebContext* web_context, std::function<WebKitWebView*()> main_view) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  // The closure's destroy notify frees this state when the handler is disconnected.
  auto* state = new AutomationState{std::move(main_view)};
  g_signal_connect_data(
      web_context, "automation-started", G_CALLBACK(on_automation_started), state,
      [](gpointer data, GClosure*) { delete static_cast<AutomationState*>(data); }, GConnectFlags(0));
}

}  // namespace ruvo::platform::gtk
