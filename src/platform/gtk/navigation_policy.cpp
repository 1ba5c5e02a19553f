#include "src/platform/gtk/navigation_policy.hpp"

#include <string>

#include "context/deployment.hpp"
#include "src/assets/app_origin.hpp"
#include "src/base/logging.hpp"
#include "src/ipc/navigation_rule.hpp"
#include "src/ipc/open_rule.hpp"
#include "src/ipc/request.hpp"
#include "src/ipc/router.hpp"
#include "src/platform/gtk/system_open.hpp"

namespace ruvo::platform::gtk {
namespace {

std::string action_uri(WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return uri ? uri : "";
}

std::string navigation_uri(WebKitPolicyDecision* decision) {
  return action_uri(
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
}

// No second window ever opens: the target goes to the system's handler, or nowhere.
void open_outside(const std::string& uri) {
  if (!ipc::open_rule_accepts(uri)) {
    base::log::debug(base::log::kIpc, "ruvo new window refused: " + ipc::target_for_display(uri));
  } else if (auto opened = open_with_system(uri); !opened) {
    base::log::warn(base::log::kIpc, "ruvo new window open failed: " + opened.error());
  }
}

// window.open asks for a view directly, without a new-window decision.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  open_outside(action_uri(action));
  return nullptr;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
      std::string uri = navigation_uri(decision);
      webkit_policy_decision_ignore(decision);
      open_outside(uri);
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      // Decided before the request is made: a refused address never reaches its server.
      std::string uri = navigation_uri(decision);
      if (ipc::navigation_allowed(uri, context::deployment().web_domain)) return FALSE;
      base::log::debug(base::log::kIpc, "ruvo navigation refused: " + ipc::target_for_display(uri));
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      // Navigation decisions do not say whether they are for the top-level document or a frame; the
      // response decision does, so the top-level document is held to the application origin here.
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
      const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
      if (ipc::origin_of(uri ? uri : "") == assets::kAppOrigin) return FALSE;
      base::log::debug(base::log::kIpc,
                       "ruvo navigation away from the application refused: " + ipc::target_for_display(uri ? uri : ""));
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    default: return FALSE;
  }
}

// Load events are the main frame's only: a top-level load that starts (or is redirected) away from the
// application origin is stopped before anything of it shows.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_STARTED && event != WEBKIT_LOAD_REDIRECTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  if (ipc::origin_of(uri ? uri : "") == assets::kAppOrigin) return;
  base::log::debug(base::log::kIpc,
                   "ruvo navigation away from the application stopped: " + ipc::target_for_display(uri ? uri : ""));
  webkit_web_view_stop_loading(view);
}

// A stopped or failed top-level load away from the application shows no error page in its place.
gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError*, gpointer) {
  return ipc::origin_of(uri ? uri : "") == assets::kAppOrigin ? FALSE : TRUE;
}

}  // namespace

void install_navigation_lock(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
}

}  // namespace ruvo::platform::gtk
