/*
 * Connects WebKitGTK to the platform-neutral IPC router. The constructor builds the router from
 * the invoke key, the configured capabilities and the shell commands, then adds three core
 * facilities. `install` sets up the scheme, the message channel and the page scripts once, before
 * any view is attached. `attach_view` records each view's window label in `views_`, which
 * `label_of` and `view_of` read when attributing requests. It also drops a window's event
 * listeners when its page commits a new document or its view is destroyed.
 */
#include "src/platform/gtk/ipc_bridge.hpp"

#include "src/ipc/core_facilities.hpp"
#include "src/platform/gtk/navigation_policy.hpp"
#include "src/platform/gtk/page_scripts.hpp"

namespace ruvo::platform::gtk {
namespace {

std::vector<const context::Capability*> configured_capabilities(const AppHandle& app) {
  return context::resolve_capabilities(app.context().config.security.capabilities);
}

}  // namespace

void on_main_thread(AppHandle& app, std::function<void()> fn) {
  // Runs `fn` synchronously when the calling thread owns the default main context; otherwise it is
  // queued through `app`, so it never runs inline on a worker thread.
  if (g_main_context_is_owner(g_main_context_default())) {
    fn();
  } else {
    app.run_on_main_thread(std::move(fn));
  }
}

GtkIpcBridge::GtkIpcBridge(AppHandle& app, std::string invoke_key, CommandHandler shell_commands)
    : app_(app), router_(std::move(invoke_key), configured_capabilities(app), std::move(shell_commands)) {
  core_facilities_.push_back(ipc::make_app_facility());
  core_facilities_.push_back(ipc::make_window_facility());
  // `events_` is already constructed here, because it is declared before `core_facilities_`; the
  // event facility keeps a reference to it.
  core_facilities_.push_back(ipc::make_event_facility(events_));
  // The router is given references; ownership stays in `core_facilities_`.
  for (auto& facility : core_facilities_) router_.add_facility(*facility);
}

GtkIpcBridge::~GtkIpcBridge() {
  // Removes the `load-changed` and `destroy` handlers from `attach_view`, which carry `this` as
  // data, so no signal reaches a destroyed bridge.
  for (auto& [view, label] : views_) g_signal_handlers_disconnect_by_data(view, this);
}

void GtkIpcBridge::install(WebKitWebContext* web_context, WebKitUserContentManager* content_manager) {
  content_manager_ = content_manager;
  register_ipc_scheme(web_context, *this);
  register_message_channel(content_manager, *this);
  install_page_scripts(content_manager, page_script(router_.invoke_key(), app_.context().config.page_scripts));
}

void GtkIpcBridge::attach_view(WebKitWebView* view, const std::string& label) {
  // Attaching a view that is already known replaces its label.
  views_[view] = label;
  install_navigation_lock(view);
  // A new document in the main frame has none of the old page's callbacks: forget its listeners.
  g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent event, gpointer self) {
                     if (event != WEBKIT_LOAD_COMMITTED) return;
                     auto* bridge = static_cast<GtkIpcBridge*>(self);
                     // `label_of` yields an empty label for a view that is not in `views_`.
                     bridge->events_.forget_window(bridge->label_of(v));
                   }),
                   this);
  g_signal_connect(view, "destroy", G_CALLBACK(+[](WebKitWebView* v, gpointer self) {
                     auto* bridge = static_cast<GtkIpcBridge*>(self);
                     bridge->events_.forget_window(bridge->label_of(v));
                     // Erased only after `forget_window`, so `label_of` can still find the label.
                     bridge->views_.erase(v);
                   }),
                   this);
}

void GtkIpcBridge::add_facilities(const std::vector<std::unique_ptr<Facility>>& facilities) {
  for (const auto& facility : facilities) router_.add_facility(*facility);
}

void GtkIpcBridge::emit(std::string_view event, const base::Json& payload) {
  ipc::deliver(app_, events_.deliveries(event, payload));
}

std::string GtkIpcBridge::label_of(WebKitWebView* view) const {
  auto it = views_.find(view);
  // An unknown view yields an empty label, not an error.
  return it == views_.end() ? std::string() : it->second;
}

WebKitWebView* GtkIpcBridge::view_of(std::string_view label) const {
  // Linear scan; when two views share a label, the first in map (pointer) order wins.
  for (const auto& [view, l] : views_) {
    if (l == label) return view;
  }
  return nullptr;
}

}  // namespace ruvo::platform::gtk
