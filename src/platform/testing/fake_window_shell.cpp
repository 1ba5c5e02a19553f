/*
 * Builds the doubles that start-up code obtains from the window shell. It logs its dealings with
 * them into one FakeShellLog, shared by the shell, every builder it creates and every app those
 * builders build, so a single calls list shows their order. Builders record facility registrations
 * and handler settings. build() then sets up each registered facility against a FakeAppHandle and
 * returns an app whose run() logs and returns a fixed code. The other factories hand out fresh
 * doubles on each call, except the random source, which is one member.
 */
#include "src/platform/testing/fake_window_shell.hpp"

#include "src/platform/testing/fake_app_handle.hpp"
#include "src/platform/testing/fake_notification_service.hpp"
#include "src/platform/testing/fake_random_source.hpp"
#include "src/platform/testing/http_client_fake.hpp"
#include "src/platform/testing/memory_credential_store.hpp"
#include "src/platform/testing/process_fake.hpp"

namespace ruvo::platform::testing {
namespace {

class RecordingFacility final : public Facility {
 public:
  RecordingFacility(std::string name, std::shared_ptr<FakeShellLog> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  std::string_view name() const override { return name_; }
  // Setup always succeeds and records nothing itself; FakeBuilder::build logs the facility name.
  base::Result<> setup(AppHandle&, const base::Json&) override { return {}; }

 private:
  std::string name_;
  std::shared_ptr<FakeShellLog> log_;
};

class FakeApp final : public App {
 public:
  FakeApp(std::shared_ptr<FakeShellLog> log, int code) : log_(std::move(log)), code_(code) {}
  int run() override {
    log_->calls.push_back("run");
    return code_;
  }

 private:
  std::shared_ptr<FakeShellLog> log_;
  int code_;
};

class FakeBuilder final : public AppBuilder {
 public:
  FakeBuilder(std::string key, std::shared_ptr<FakeShellLog> log, FakeShellOptions options)
      : key_(std::move(key)), log_(std::move(log)), options_(std::move(options)) {
    log_->invoke_key = key_;
  }
  const std::string& invoke_key() const override { return key_; }
  void register_facility(std::unique_ptr<Facility> facility) override {
    log_->calls.push_back("register:" + std::string(facility->name()));
    facilities_.push_back(std::move(facility));
  }
  // Handlers are logged by kind and then discarded, so they are never invoked.
  void set_command_handler(CommandHandler) override { log_->calls.push_back("command-handler"); }
  void set_window_event_handler(WindowEventHandler) override { log_->calls.push_back("window-event-handler"); }
  void set_setup_hook(SetupHook) override { log_->calls.push_back("setup-hook"); }
  base::Result<std::unique_ptr<App>> build(context::AppContext context) override {
    log_->calls.push_back("build");
    // A configured error returns before the context is stored or any facility is set up, so the
    // log then ends with "build".
    if (options_.build_error) return std::unexpected(*options_.build_error);
    log_->built_context = std::move(context);
    FakeAppHandle handle(*log_->built_context);
    // Facilities are set up in registration order with an empty JSON object, and their results are
    // not checked.
    for (auto& facility : facilities_) {
      log_->facility_setups.push_back(std::string(facility->name()));
      (void)facility->setup(handle, base::Json::object());
    }
    return std::unique_ptr<App>(std::make_unique<FakeApp>(log_, options_.run_exit_code));
  }

 private:
  std::string key_;
  std::shared_ptr<FakeShellLog> log_;
  FakeShellOptions options_;
  std::vector<std::unique_ptr<Facility>> facilities_;
};

}  // namespace

FakeWindowShell::FakeWindowShell(FakeShellOptions options)
    : options_(std::move(options)), log_(std::make_shared<FakeShellLog>()) {}

std::unique_ptr<AppBuilder> FakeWindowShell::create_builder(std::string invoke_key) {
  // Each builder gets its own copy of the options but shares the log.
  return std::make_unique<FakeBuilder>(std::move(invoke_key), log_, options_);
}
std::unique_ptr<Facility> FakeWindowShell::single_instance(SecondInstanceHandler) {
  return std::make_unique<RecordingFacility>("single-instance", log_);
}
std::unique_ptr<Facility> FakeWindowShell::opening_links() {
  return std::make_unique<RecordingFacility>("shell", log_);
}
std::unique_ptr<Facility> FakeWindowShell::self_update() {
  return std::make_unique<RecordingFacility>("updater", log_);
}
std::unique_ptr<Facility> FakeWindowShell::deep_links() {
  return std::make_unique<RecordingFacility>("deep-link", log_);
}
// A new store on each call, so two callers do not see each other's entries.
std::shared_ptr<CredentialStore> FakeWindowShell::credential_store() {
  return std::make_shared<MemoryCredentialStore>();
}
std::unique_ptr<NotificationService> FakeWindowShell::notification_service() {
  return std::make_unique<FakeNotificationService>();
}
std::unique_ptr<HttpClient> FakeWindowShell::http_client() { return std::make_unique<FakeHttpClient>(); }
std::unique_ptr<Process> FakeWindowShell::process() {
  return std::make_unique<FakeProcess>("/opt/ruvo/ruvo-desktop", std::vector<std::string>{});
}
// Always the same member, so the bytes keep counting on across everyone who uses it.
RandomSource& FakeWindowShell::random_source() { return random_; }

}  // namespace ruvo::platform::testing
