// The window shell: the platform layer that owns windows, the message loop, the web view, the IPC
// bridge and the platform facilities. Application code talks only to these interfaces; each back end
// (gtk today) implements them, and src/platform/testing has a recording double for unit tests.
#pragma once

#include <any>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "context/app_context.hpp"
#include "src/base/json.hpp"
#include "src/base/result.hpp"
#include "src/platform/credential_store.hpp"
#include "src/platform/http_client.hpp"
#include "src/platform/notification_service.hpp"
#include "src/platform/process.hpp"
#include "src/platform/random_source.hpp"
#include "src/platform/scheme_registration.hpp"
#include "src/platform/tray.hpp"

namespace ruvo::platform {

class AppHandle;

struct PhysicalSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct Monitor {
  PhysicalPosition position;
  PhysicalSize size;
  double scale_factor = 1.0;
};

// One native window with its web view. Every operation may fail (the window can be gone); callers that
// do not care ignore the error.
class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;

  virtual base::Result<> show() = 0;
  virtual base::Result<> hide() = 0;
  virtual base::Result<> set_focus() = 0;
  virtual base::Result<> unminimize() = 0;
  virtual base::Result<> minimize() = 0;
  virtual base::Result<> maximize() = 0;
  virtual base::Result<> unmaximize() = 0;
  virtual base::Result<> close() = 0;
  virtual base::Result<> set_title(std::string_view title) = 0;
  // Sizes are inner (client-area) sizes in physical pixels; positions are the outer top-left corner.
  virtual base::Result<> set_size(PhysicalSize size) = 0;
  virtual base::Result<> set_position(PhysicalPosition position) = 0;

  virtual base::Result<std::string> title() const = 0;
  virtual base::Result<PhysicalSize> inner_size() const = 0;
  virtual base::Result<PhysicalPosition> outer_position() const = 0;
  virtual base::Result<bool> is_visible() const = 0;
  virtual base::Result<bool> is_minimized() const = 0;
  virtual base::Result<bool> is_maximized() const = 0;
  virtual base::Result<bool> is_focused() const = 0;
  virtual base::Result<double> scale_factor() const = 0;
  virtual base::Result<std::optional<Monitor>> current_monitor() const = 0;
  virtual base::Result<std::vector<Monitor>> available_monitors() const = 0;
  virtual base::Result<std::optional<Monitor>> primary_monitor() const = 0;

  // The address of the document the window's web view shows.
  virtual std::string url() const = 0;
  // Runs a script in the window's top-level document (fire and forget).
  virtual void eval(std::string_view script) = 0;

  // The application the window belongs to; null only for a window outside any application.
  virtual AppHandle* app() { return nullptr; }
};

// Events of a window, delivered on the main thread to the window-event handler.
struct WindowEvent {
  enum class Kind { Resized, Moved, CloseRequested, Destroyed, Focused, ScaleFactorChanged };
  Kind kind = Kind::Resized;
  PhysicalSize size;          // Resized
  PhysicalPosition position;  // Moved
  bool focused = false;       // Focused
  double scale_factor = 1.0;  // ScaleFactorChanged
};

// Handed to the window-event handler with a CloseRequested event: calling prevent_close keeps the window.
class CloseRequest {
 public:
  void prevent_close() { prevented_ = true; }
  bool prevented() const { return prevented_; }

 private:
  bool prevented_ = false;
};

// Type-indexed state that any handler can look up; a value once managed stays.
class ManagedState {
 public:
  template <typename T>
  bool manage(T value) {
    return values_.try_emplace(std::type_index(typeid(T)), std::move(value)).second;
  }
  template <typename T>
  const T* try_get() const {
    auto it = values_.find(std::type_index(typeid(T)));
    return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
  }

 private:
  std::unordered_map<std::type_index, std::any> values_;
};

// The folders the shell writes into, resolved by the platform from its environment.
struct AppPaths {
  std::string roaming_data_dir;  // RoamingAppData\<identifier>, $XDG_CONFIG_HOME/<identifier>
  std::string local_data_dir;    // LOCALAPPDATA\<identifier>, $XDG_DATA_HOME/<identifier>
  std::string executable;        // canonical path of the running executable
};

class App;

// The running application as handlers see it. Only used on the main thread.
class AppHandle {
 public:
  virtual ~AppHandle() = default;
  virtual Window* get_window(std::string_view label) = 0;
  virtual ManagedState& state() = 0;
  virtual const context::AppContext& context() const = 0;
  virtual base::Result<AppPaths> paths() const = 0;
  // The process's command-line arguments, the program's own name first.
  virtual std::vector<std::string> args() const { return {}; }
  // Emits an event to every listener of every page.
  virtual void emit(std::string_view event, const base::Json& payload) = 0;
  // Ends the message loop; the process exits with `code` after the before-exit clean-up.
  virtual void exit(int code) = 0;
  // Runs the before-exit clean-up, starts this executable again with the same arguments and exits 0.
  virtual void restart() = 0;
  // Runs `fn` on the main thread (safe to call from any thread).
  virtual void run_on_main_thread(std::function<void()> fn) = 0;

  // Adds the application's tray icon, kept until the process ends. Fails when the desktop has no tray.
  virtual base::Result<> add_tray_icon(TrayIconOptions options) {
    (void)options;
    return std::unexpected("this window shell has no tray");
  }
  // Writes the per-user registration of a URL scheme, replacing an earlier one.
  virtual base::Result<> register_url_scheme(const SchemeRegistration& registration) {
    (void)registration;
    return std::unexpected("this window shell cannot register URL schemes");
  }
};

// Answers one command call; exactly one of the two is called, once. Safe to call from any thread.
class Resolver {
 public:
  virtual ~Resolver() = default;
  virtual void resolve(const base::Json& value) = 0;
  virtual void reject(const base::Json& error) = 0;
};

struct InvokeRequest {
  std::string command;
  base::Json args;       // the JSON body (an object), or null
  std::string raw_body;  // the body's bytes when the page sent binary data
  std::string window_label;
};

using CommandHandler = std::function<void(AppHandle& app, InvokeRequest request, std::shared_ptr<Resolver> resolver)>;
using WindowEventHandler = std::function<void(Window& window, const WindowEvent& event, CloseRequest& close)>;
using SetupHook = std::function<base::Result<>(AppHandle& app)>;
using SecondInstanceHandler =
    std::function<void(AppHandle& app, std::vector<std::string> args, std::string working_dir)>;

// A platform facility (single instance, opening links, self-update, notifications, deep links).
// Facilities are set up one by one in registration order when the application is built.
class Facility {
 public:
  virtual ~Facility() = default;
  virtual std::string_view name() const = 0;
  virtual base::Result<> setup(AppHandle& app, const base::Json& settings) = 0;
  // Runs the facility's `command` for a page's `plugin:<name>|<command>` call, which the IPC bridge has
  // already checked against the capabilities. Returns false when the facility has no such command.
  virtual bool invoke(AppHandle&, std::string_view /*command*/, InvokeRequest& /*request*/,
                      std::shared_ptr<Resolver>& /*resolver*/) {
    return false;
  }
};

// A built application, ready to run its message loop on the calling (main) thread.
class App {
 public:
  virtual ~App() = default;
  // Creates the configured windows when the loop is ready, calls the setup hook once, then runs the
  // loop. Returns the process exit code when the loop ends.
  virtual int run() = 0;
};

class AppBuilder {
 public:
  virtual ~AppBuilder() = default;
  virtual const std::string& invoke_key() const = 0;
  virtual void register_facility(std::unique_ptr<Facility> facility) = 0;
  virtual void set_command_handler(CommandHandler handler) = 0;
  virtual void set_window_event_handler(WindowEventHandler handler) = 0;
  virtual void set_setup_hook(SetupHook hook) = 0;
  // Registers the shell's core facilities, sets up the registered ones in order, and returns the
  // application. A facility may end the process here (a second instance hands over and exits 0).
  virtual base::Result<std::unique_ptr<App>> build(context::AppContext context) = 0;
};

// The entry point into a back end.
class WindowShell {
 public:
  virtual ~WindowShell() = default;
  virtual std::unique_ptr<AppBuilder> create_builder(std::string invoke_key) = 0;

  // The back end's own facilities, in the order the shell registers them (the notification facility,
  // registered between self update and deep links, is platform-neutral and runs on
  // notification_service()).
  virtual std::unique_ptr<Facility> single_instance(SecondInstanceHandler on_second_instance) = 0;
  virtual std::unique_ptr<Facility> opening_links() = 0;
  virtual std::unique_ptr<Facility> self_update() = 0;
  virtual std::unique_ptr<Facility> deep_links() = 0;

  // The platform's services. Code above the back ends reaches every one of them through here, so that a
  // test's window shell swaps them all at once.
  // The operating system's credential store.
  virtual std::shared_ptr<CredentialStore> credential_store() = 0;
  // The desktop's notification service.
  virtual std::unique_ptr<NotificationService> notification_service() = 0;
  // An HTTPS client that checks certificates (the update check and download).
  virtual std::unique_ptr<HttpClient> http_client() = 0;
  // The running process.
  virtual std::unique_ptr<Process> process() = 0;
  // The system's cryptographic random generator; lives as long as the window shell.
  virtual RandomSource& random_source() = 0;
};

}  // namespace ruvo::platform
