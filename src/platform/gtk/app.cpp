#include "src/platform/gtk/app.hpp"

#include <cstdlib>

#include "src/assets/app_origin.hpp"
#include "src/base/logging.hpp"
#include "src/desktop/relaunch.hpp"
#include "src/desktop/user_folders.hpp"
#include "src/platform/gtk/app_scheme.hpp"
#include "src/platform/gtk/web_process_watch.hpp"
#include "src/platform/gtk/webdriver_automation.hpp"
#include "src/platform/linux/process.hpp"
#include "src/platform/linux/scheme_registration.hpp"

namespace ruvo::platform::gtk {
namespace {

std::string env_or(const char* name, std::string fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::move(fallback);
}

std::string home_dir() { return env_or("HOME", g_get_home_dir()); }

}  // namespace

GtkShellApp::GtkShellApp(context::AppContext context, Handlers handlers, std::vector<std::string> args)
    : context_(std::move(context)), handlers_(std::move(handlers)), args_(std::move(args)) {}

GtkShellApp::~GtkShellApp() {
  quit_signals_.reset();
  tray_.reset();
  windows_.clear();
  closed_windows_.clear();
  content_manager_.reset();
  web_context_.reset();
}

base::Result<> GtkShellApp::init_web_context() {
  // The web view's storage (the dashboard's own data and its offline back end) lives in the user's
  // data folder under the identifier, so it survives restarts.
  std::string data_root = env_or("XDG_DATA_HOME", home_dir() + "/.local/share") + "/" + context_.config.identifier;
  std::string cache_root = env_or("XDG_CACHE_HOME", home_dir() + "/.cache") + "/" + context_.config.identifier;
  GObjectPtr<WebKitWebsiteDataManager> data_manager(
      webkit_website_data_manager_new("base-data-directory", (data_root + "/webview").c_str(), "base-cache-directory",
                                      (cache_root + "/webview").c_str(), nullptr));
  web_context_.reset(webkit_web_context_new_with_website_data_manager(data_manager.get()));

  automation_ = automation_requested();
  if (automation_)
    enable_automation(web_context_.get(), [this]() -> WebKitWebView* {
      auto* window = static_cast<GtkAppWindow*>(get_window("main"));
      return window ? window->view() : nullptr;
    });

  register_app_scheme(web_context_.get(), context_);
  content_manager_.reset(webkit_user_content_manager_new());
  ipc_ = std::make_unique<GtkIpcBridge>(*this, handlers_.invoke_key, handlers_.command);
  ipc_->install(web_context_.get(), content_manager_.get());
  return {};
}

WebKitWebView* GtkShellApp::new_view() {
  return WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(), "user-content-manager",
                                      content_manager_.get(), "is-controlled-by-automation", automation_, nullptr));
}

void GtkShellApp::create_window(const context::WindowConfig& config) {
  WebKitWebView* view = new_view();
  auto window = std::make_unique<GtkAppWindow>(
      config, view, context_.icon,
      [this](GtkAppWindow& w, const WindowEvent& event, CloseRequest& close) { on_window_event(w, event, close); });
  // A driver closes its browsing context through the view.
  g_signal_connect(view, "close",
                   G_CALLBACK(+[](WebKitWebView*, gpointer w) { static_cast<GtkAppWindow*>(w)->close(); }),
                   window.get());
  g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent event, gpointer) {
                     if (event != WEBKIT_LOAD_FINISHED) return;
                     base::log::debug(base::log::kShell,
                                      std::string("page load finished: ") + webkit_web_view_get_uri(v));
                   }),
                   nullptr);
  watch_web_process(view);
  auto* raw = window.get();
  raw->attach(*this);
  if (ipc_) ipc_->attach_view(view, config.label);
  windows_.emplace(config.label, std::move(window));
  raw->load(assets::app_url(config.url));
  raw->present_initially(config.visible);
}

void GtkShellApp::on_window_event(GtkAppWindow& window, const WindowEvent& event, CloseRequest& close) {
  if (handlers_.window_event) handlers_.window_event(window, event, close);
  if (event.kind != WindowEvent::Kind::Destroyed) return;
  // The application ends when its last window has closed.
  auto it = windows_.find(window.label());
  if (it != windows_.end()) {
    closed_windows_.push_back(std::move(it->second));
    windows_.erase(it);
  }
  if (windows_.empty()) exit(0);
}

int GtkShellApp::run() {
  // From here on an ending signal takes the path of a quit from the menu.
  quit_signals_ = std::make_unique<QuitSignals>([this] { exit(0); });
  for (const auto& config : context_.config.windows) create_window(config);
  if (handlers_.setup) (void)handlers_.setup(*this);
  if (!exiting_) gtk_main();
  // The loop that would run the quit has ended: a signal during the clean-up ends the program at once, so that a
  // clean-up that hangs can still be stopped.
  quit_signals_.reset();
  // The loop has ended and the windows are gone; only then does the replacement start, so that it
  // finds the clean-up done when it takes over as the single instance.
  windows_.clear();
  if (restart_requested_) {
    if (auto started = desktop::start_replacement(*linux::make_process()); !started) {
      base::log::error(base::log::kShell, "relaunch failed: " + started.error());
    }
  }
  return exit_code_;
}

Window* GtkShellApp::get_window(std::string_view label) {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

base::Result<AppPaths> GtkShellApp::paths() const {
  const std::string& id = context_.config.identifier;
  AppPaths paths;
  // The same folder rules as the session store's, so every file of the shell follows one reading of the environment.
  auto roaming = desktop::roaming_data_dir();
  auto local = desktop::local_data_dir();
  if (!roaming || !local) return std::unexpected("no per-user data folder (HOME is not set)");
  paths.roaming_data_dir = (*roaming / id).string();
  paths.local_data_dir = (*local / id).string();
  if (GCharsPtr exe(g_file_read_link("/proc/self/exe", nullptr)); exe) paths.executable = exe.get();
  return paths;
}

void GtkShellApp::emit(std::string_view event, const base::Json& payload) {
  if (ipc_) ipc_->emit(event, payload);
}

void GtkShellApp::exit(int code) {
  exit_code_ = code;
  if (exiting_) return;
  exiting_ = true;
  if (gtk_main_level() > 0) gtk_main_quit();
}

void GtkShellApp::restart() {
  restart_requested_ = true;
  exit(0);
}

base::Result<> GtkShellApp::add_tray_icon(TrayIconOptions options) {
  if (tray_) return std::unexpected("the tray icon exists already");
  auto tray = create_tray(*this, std::move(options));
  if (!tray) return std::unexpected(tray.error());
  tray_ = std::move(*tray);
  return {};
}

base::Result<> GtkShellApp::register_url_scheme(const SchemeRegistration& registration) {
  return platform::linux::register_scheme_xdg(registration, platform::linux::xdg_dirs_from_environment());
}

void GtkShellApp::run_on_main_thread(std::function<void()> fn) {
  auto* task = new std::function<void()>(std::move(fn));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      task, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace ruvo::platform::gtk
