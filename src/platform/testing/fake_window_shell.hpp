// A window shell that records what start-up asks of it, for unit tests without a display.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/platform/testing/fake_random_source.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::platform::testing {

struct FakeShellLog {
  std::vector<std::string> calls;            // "register:<facility>", "command-handler", "build", "run" …
  std::vector<std::string> facility_setups;  // facility names, in set-up order
  std::string invoke_key;
  std::optional<context::AppContext> built_context;
};

struct FakeShellOptions {
  std::optional<std::string> build_error;  // build() fails with this
  int run_exit_code = 0;
};

class FakeWindowShell final : public WindowShell {
 public:
  explicit FakeWindowShell(FakeShellOptions options = {});
  std::unique_ptr<AppBuilder> create_builder(std::string invoke_key) override;
  std::unique_ptr<Facility> single_instance(SecondInstanceHandler on_second_instance) override;
  std::unique_ptr<Facility> opening_links() override;
  std::unique_ptr<Facility> self_update() override;
  std::unique_ptr<Facility> deep_links() override;
  std::shared_ptr<CredentialStore> credential_store() override;
  std::unique_ptr<NotificationService> notification_service() override;
  std::unique_ptr<HttpClient> http_client() override;
  std::unique_ptr<Process> process() override;
  RandomSource& random_source() override;

  FakeShellLog& log() { return *log_; }

 private:
  FakeShellOptions options_;
  std::shared_ptr<FakeShellLog> log_;
  FakeRandomSource random_;
};

}  // namespace ruvo::platform::testing
