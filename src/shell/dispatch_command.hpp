// The handler of the dashboard's own commands: the seven native operations the dashboard calls
// through the bridge's invoke function. Facility commands never reach it. The main-thread commands
// run to their end before the reply; the two update commands run on the task runtime and answer when
// they end.
#pragma once

#include <functional>
#include <memory>

#include "src/platform/window_shell.hpp"
#include "src/session/store.hpp"
#include "src/updater/update_commands.hpp"

namespace ruvo::shell {

// The update operations the dispatcher calls: the updater's (update_entry_points), replaceable for tests.
struct UpdateEntryPoints {
  using Task = std::function<void(platform::AppHandle&, std::shared_ptr<platform::Resolver>)>;
  Task check_for_updates;                                  // called on a worker thread
  Task check_and_install_updates;                          // called on a worker thread
  std::function<void(platform::AppHandle&)> relaunch_app;  // main thread
};

// The updater's commands on the window shell's services; `shell` must outlive the application.
UpdateEntryPoints update_entry_points(platform::WindowShell& shell);

struct CommandServices {
  session::SessionStore sessions;
  UpdateEntryPoints updates;
};

// Runs the command named exactly `request.command` and answers through `resolver`, now or later
// from a task. Returns false, without answering, for a name that is not one of the seven.
bool dispatch_command(const CommandServices& services, platform::AppHandle& app, const platform::InvokeRequest& request,
                      std::shared_ptr<platform::Resolver> resolver);

// The application's command handler: dispatch_command, rejecting unknown names with
// "Command <name> not found".
platform::CommandHandler command_handler(CommandServices services);

}  // namespace ruvo::shell
