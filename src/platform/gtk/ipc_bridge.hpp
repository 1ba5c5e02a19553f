// The IPC bridge on WebKitGTK: the `ipc` scheme (a POST per call) and the message channel carry page
// requests into the platform-neutral router; answers go back as scheme responses or as scripts run in
// the page. It also delivers page events and keeps page listeners in step with page loads.
#pragma once

#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/ipc/events.hpp"
#include "src/ipc/router.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

class GtkIpcBridge {
 public:
  // `app` must outlive the bridge; the bridge must outlive the web context and the views.
  GtkIpcBridge(AppHandle& app, std::string invoke_key, CommandHandler shell_commands);
  ~GtkIpcBridge();

  // Registers the scheme and the message channel and adds the page objects; before any view exists.
  void install(WebKitWebContext* web_context, WebKitUserContentManager* content_manager);
  // Ties a window's view to its label: requests from it are attributed to that window, its top-level
  // document is held to the application origin, and its listeners end when its page goes away.
  void attach_view(WebKitWebView* view, const std::string& label);
  // The registered facilities answer their `plugin:<name>|…` commands; they must outlive the bridge.
  void add_facilities(const std::vector<std::unique_ptr<Facility>>& facilities);

  void emit(std::string_view event, const base::Json& payload);

  ipc::IpcRouter& router() { return router_; }
  ipc::EventHub& events() { return events_; }
  AppHandle& app() { return app_; }
  // The label of a view's window, or empty; and the view of a window, or null.
  std::string label_of(WebKitWebView* view) const;
  WebKitWebView* view_of(std::string_view label) const;
  // The proof the main window's current top-level document gave of being it (see the message channel).
  const std::string& main_frame_proof() const { return main_frame_proof_; }
  void set_main_frame_proof(std::string proof) { main_frame_proof_ = std::move(proof); }

 private:
  AppHandle& app_;
  ipc::IpcRouter router_;
  ipc::EventHub events_;
  std::vector<std::unique_ptr<Facility>> core_facilities_;
  std::map<WebKitWebView*, std::string> views_;
  WebKitUserContentManager* content_manager_ = nullptr;
  std::string main_frame_proof_;
};

// The two channels (ipc_scheme.cpp, ipc_message_channel.cpp).
void register_ipc_scheme(WebKitWebContext* web_context, GtkIpcBridge& bridge);
void register_message_channel(WebKitUserContentManager* manager, GtkIpcBridge& bridge);

// Runs `fn` on the main thread: at once when already there, else from the main loop.
void on_main_thread(AppHandle& app, std::function<void()> fn);

}  // namespace ruvo::platform::gtk
