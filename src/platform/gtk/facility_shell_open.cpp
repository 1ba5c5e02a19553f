// `plugin:shell|open`: an e-mail link, telephone link or http(s) address, handed to the system.
#include "src/ipc/command_args.hpp"
#include "src/ipc/command_reply.hpp"
#include "src/ipc/open_rule.hpp"
#include "src/platform/gtk/facilities.hpp"
#include "src/platform/gtk/system_open.hpp"

namespace ruvo::platform::gtk {
namespace {

class ShellOpenFacility final : public Facility {
 public:
  std::string_view name() const override { return "shell"; }
  base::Result<> setup(AppHandle&, const base::Json&) override { return {}; }

  bool invoke(AppHandle&, std::string_view command, InvokeRequest& request,
              std::shared_ptr<Resolver>& resolver) override {
    if (command != "open") return false;
    ipc::reply_outcome(*resolver, open(request.args));
    return true;
  }

 private:
  static base::Result<> open(const base::Json& args) {
    auto path = args.is_object() ? args.find("path") : args.end();
    if (!args.is_object() || path == args.end() || !path->is_string()) {
      return std::unexpected(ipc::missing_required_key("path", "open"));
    }
    // The target goes to the desktop's default handler only; a page never names the program.
    if (auto with = args.find("with"); with != args.end() && !with->is_null()) {
      return std::unexpected("opening with a named program is not supported");
    }
    std::string target = path->get<std::string>();
    if (!ipc::open_rule_accepts(target)) return std::unexpected(std::string(ipc::kOpenRefused));
    return open_with_system(target);
  }
};

}  // namespace

std::unique_ptr<Facility> make_shell_open_facility() { return std::make_unique<ShellOpenFacility>(); }

}  // namespace ruvo::platform::gtk
