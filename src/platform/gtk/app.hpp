// The running application on GTK: the message loop, the windows, managed state and the handlers.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/platform/gtk/gobject_ptr.hpp"
#include "src/platform/gtk/ipc_bridge.hpp"
#include "src/platform/gtk/quit_signals.hpp"
#include "src/platform/gtk/tray.hpp"
#include "src/platform/gtk/window.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

struct Handlers {
  std::string invoke_key;
  CommandHandler command;
  WindowEventHandler window_event;
  SetupHook setup;
};

class GtkShellApp final : public App, public AppHandle {
 public:
  GtkShellApp(context::AppContext context, Handlers handlers, std::vector<std::string> args);
  ~GtkShellApp() override;

  // Makes the web context; must run before any view exists.
  base::Result<> init_web_context();
  WebKitWebContext* web_context() const { return web_context_.get(); }
  const Handlers& handlers() const { return handlers_; }
  // The registered facilities live as long as the application.
  void adopt_facilities(std::vector<std::unique_ptr<Facility>> facilities) {
    facilities_ = std::move(facilities);
    if (ipc_) ipc_->add_facilities(facilities_);
  }

  int run() override;

  Window* get_window(std::string_view label) override;
  ManagedState& state() override { return state_; }
  const context::AppContext& context() const override { return context_; }
  base::Result<AppPaths> paths() const override;
  std::vector<std::string> args() const override { return args_; }
  void emit(std::string_view event, const base::Json& payload) override;
  void exit(int code) override;
  void restart() override;
  void run_on_main_thread(std::function<void()> fn) override;

  // --- tray, URL scheme, page listeners
  base::Result<> add_tray_icon(TrayIconOptions options) override;
  base::Result<> register_url_scheme(const SchemeRegistration& registration) override;
  // The page listeners of every window; null before the bridge exists.
  ipc::EventHub* page_events() { return ipc_ ? &ipc_->events() : nullptr; }
  // ---

 private:
  void create_window(const context::WindowConfig& config);
  void on_window_event(GtkAppWindow& window, const WindowEvent& event, CloseRequest& close);
  WebKitWebView* new_view();

  context::AppContext context_;
  Handlers handlers_;
  std::vector<std::string> args_;
  ManagedState state_;
  std::vector<std::unique_ptr<Facility>> facilities_;
  GObjectPtr<WebKitWebContext> web_context_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  bool automation_ = false;
  // The IPC bridge; the destructor releases the web context and the views before it goes.
  std::unique_ptr<GtkIpcBridge> ipc_;
  std::map<std::string, std::unique_ptr<GtkAppWindow>, std::less<>> windows_;
  std::vector<std::unique_ptr<GtkAppWindow>> closed_windows_;
  std::unique_ptr<GtkTray> tray_;
  std::unique_ptr<QuitSignals> quit_signals_;
  int exit_code_ = 0;
  bool exiting_ = false;
  bool restart_requested_ = false;
};

}  // namespace ruvo::platform::gtk
