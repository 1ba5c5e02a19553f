/*
 * Reacts to a view's web-process-terminated signal through a per-view WebProcessRecovery. Given
 * the time of each end, the recovery chooses between reloading the page and showing the error
 * page. watch_web_process ties the recovery to the view's lifetime and hands the same pointer to
 * the handler.
 */
#include "src/platform/gtk/web_process_watch.hpp"

#include <string>

#include "src/base/logging.hpp"
#include "src/desktop/web_process_recovery.hpp"

namespace ruvo::platform::gtk {
namespace {

std::string reason_text(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED: return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return "it exceeded its memory limit";
    default: return "it was ended";
  }
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* recovery = static_cast<desktop::WebProcessRecovery*>(data);
  const char* current = webkit_web_view_get_uri(view);
  const std::string uri = current ? current : "";
  // With no address there is nothing to reload, so the end is only logged and the recovery is not
  // told about it.
  if (uri.empty()) {
    base::log::error(base::log::kShell, "ruvo web process ended: " + reason_text(reason));
    return;
  }
  if (recovery->on_ended(desktop::WebProcessRecovery::Clock::now()) == desktop::WebProcessRecovery::Step::Reload) {
    base::log::error(base::log::kShell, "ruvo web process ended, page reloaded: " + reason_text(reason));
    // The URI was copied into a std::string before this call, because loading replaces the view's
    // current address.
    webkit_web_view_load_uri(view, uri.c_str());
  } else {
    base::log::error(base::log::kShell,
                     "ruvo web process ended again shortly, error page shown: " + reason_text(reason));
    // In place of the page, under its address: the page's reload button loads that address again.
    webkit_web_view_load_alternate_html(view, desktop::web_process_error_page().c_str(), uri.c_str(), uri.c_str());
  }
}

}  // namespace

void watch_web_process(WebKitWebView* view) {
  auto* recovery = new desktop::WebProcessRecovery();
  // The view's data owns the recovery and deletes it along with the view, so the handler's pointer
  // stays valid for as long as the signal can fire.
  g_object_set_data_full(G_OBJECT(view), "ruvo-web-process-recovery", recovery,
                         [](gpointer data) { delete static_cast<desktop::WebProcessRecovery*>(data); });
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), recovery);
}

}  // namespace ruvo::platform::gtk
