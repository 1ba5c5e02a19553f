/*
 * Builds the GTK and WebKitGTK back end of the window shell. make_window_shell copies the process
 * arguments into a GtkWindowShell, which makes builders and the platform services: credentials,
 * notifications, HTTP, process control and randomness. A GtkAppBuilder collects facilities and
 * handlers. Its build initialises GTK, creates the GtkShellApp and its web context, then sets up
 * each facility in registration order with the settings matched to its name. Only after every
 * setup succeeds does the app take ownership of the facilities. Building moves the builder's
 * handlers, arguments and facilities out, so a second build would find them moved-from.
 */
#include "src/platform/gtk/window_shell.hpp"

#include <gtk/gtk.h>

#include "src/platform/gtk/app.hpp"
#include "src/platform/gtk/facilities.hpp"
#include "src/platform/gtk/facility_deep_link.hpp"
#include "src/platform/gtk/facility_single_instance.hpp"
#include "src/platform/gtk/libsecret_credential_store.hpp"
#include "src/platform/gtk/notification_service.hpp"
#include "src/platform/linux/http_client.hpp"
#include "src/platform/linux/process.hpp"
#include "src/platform/linux/random_source.hpp"

namespace ruvo::platform::gtk {
namespace {

// A facility whose behaviour this back end does not provide yet; it only keeps its place in the order.
class InertFacility final : public Facility {
 public:
  // setup ignores both the app and the settings and always succeeds.
  explicit InertFacility(std::string name) : name_(std::move(name)) {}
  std::string_view name() const override { return name_; }
  base::Result<> setup(AppHandle&, const base::Json&) override { return {}; }

 private:
  std::string name_;
};

// Maps a facility name to its block of settings; e.g. "updater" yields settings.updater. Any
// unknown name gets a function-local static empty object, which lives for the whole program, so
// the returned reference never dangles.
const base::Json& facility_settings(const context::FacilitySettings& settings, std::string_view name) {
  static const base::Json none = base::Json::object();
  if (name == "single-instance") return settings.single_instance;
  if (name == "shell") return settings.shell;
  if (name == "updater") return settings.updater;
  if (name == "notification") return settings.notification;
  if (name == "deep-link") return settings.deep_link;
  return none;
}

class GtkAppBuilder final : public AppBuilder {
 public:
  GtkAppBuilder(std::string invoke_key, std::vector<std::string> args) : args_(std::move(args)) {
    handlers_.invoke_key = std::move(invoke_key);
  }

  const std::string& invoke_key() const override { return handlers_.invoke_key; }
  void register_facility(std::unique_ptr<Facility> facility) override { facilities_.push_back(std::move(facility)); }
  void set_command_handler(CommandHandler handler) override { handlers_.command = std::move(handler); }
  void set_window_event_handler(WindowEventHandler handler) override { handlers_.window_event = std::move(handler); }
  void set_setup_hook(SetupHook hook) override { handlers_.setup = std::move(hook); }

  base::Result<std::unique_ptr<App>> build(context::AppContext context) override {
    // With null argc and argv, GTK sees no command-line options. Unlike gtk_init, this returns
    // false instead of exiting when no display can be opened, so the failure comes back as an
    // error.
    if (!gtk_init_check(nullptr, nullptr)) {
      return std::unexpected("failed to initialise gtk: cannot open display");
    }
    auto app = std::make_unique<GtkShellApp>(std::move(context), std::move(handlers_), std::move(args_));
    // A failure here ends the build before any facility is set up, and the app is discarded.
    if (auto ok = app->init_web_context(); !ok) return std::unexpected(ok.error());
    // Facilities are set up in the order they were registered. The first failure stops the loop,
    // the later ones are never set up, and the error names the facility, e.g. "failed to setup
    // facility deep-link: ...".
    for (auto& facility : facilities_) {
      auto ok = facility->setup(*app, facility_settings(app->context().config.facilities, facility->name()));
      if (!ok) return std::unexpected("failed to setup facility " + std::string(facility->name()) + ": " + ok.error());
    }
    // The app takes the facilities only once all of them have been set up.
    app->adopt_facilities(std::move(facilities_));
    return std::unique_ptr<App>(std::move(app));
  }

 private:
  Handlers handlers_;
  std::vector<std::string> args_;
  std::vector<std::unique_ptr<Facility>> facilities_;
};

class GtkWindowShell final : public WindowShell {
 public:
  explicit GtkWindowShell(std::vector<std::string> args) : args_(std::move(args)) {}

  std::unique_ptr<AppBuilder> create_builder(std::string invoke_key) override {
    // Each builder gets its own copy of the arguments, so args_ stays intact for any later
    // builder.
    return std::make_unique<GtkAppBuilder>(std::move(invoke_key), args_);
  }
  std::unique_ptr<Facility> single_instance(SecondInstanceHandler on_second_instance) override {
    return make_single_instance_facility(std::move(on_second_instance));
  }
  std::unique_ptr<Facility> opening_links() override { return make_shell_open_facility(); }
  // On this back end the updater keeps its place in the order but does nothing.
  std::unique_ptr<Facility> self_update() override { return std::make_unique<InertFacility>("updater"); }
  std::unique_ptr<Facility> deep_links() override { return make_deep_link_facility(); }
  std::shared_ptr<CredentialStore> credential_store() override { return make_libsecret_credential_store(); }
  std::unique_ptr<NotificationService> notification_service() override { return make_notification_service(); }
  std::unique_ptr<HttpClient> http_client() override { return linux::make_https_client(); }
  std::unique_ptr<Process> process() override { return linux::make_process(); }
  RandomSource& random_source() override { return linux::system_random(); }

 private:
  std::vector<std::string> args_;
};

}  // namespace

std::unique_ptr<WindowShell> make_window_shell(int argc, char** argv) {
  // The vector holds all argc entries, argv[0] included.
  std::vector<std::string> args(argv, argv + argc);
  return std::make_unique<GtkWindowShell>(std::move(args));
}

}  // namespace ruvo::platform::gtk
