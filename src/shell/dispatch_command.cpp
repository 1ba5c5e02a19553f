/*
 * Routes the dashboard's invoke requests by exact command name to the session store and the
 * updater, answering through a shared resolver. Window and session commands finish and answer on
 * the calling thread; the two update commands hand the resolver to a task on the task runtime,
 * which answers when it ends. command_handler owns the services and rejects any name
 * dispatch_command declines.
 */
#include "src/shell/dispatch_command.hpp"

#include <string>
#include <string_view>

#include "src/base/task_runtime.hpp"
#include "src/ipc/command_args.hpp"
#include "src/ipc/command_reply.hpp"
#include "src/ipc/router.hpp"
#include "src/shell/reveal_main_window.hpp"

namespace ruvo::shell {
namespace {

using ipc::reply_error;
using ipc::reply_nothing;
using ipc::reply_optional_text;
using ipc::reply_outcome;

// The task is copied and the resolver moved into the closure, but the application is held only by
// address, so it must outlive the task.
void spawn_update_task(const UpdateEntryPoints::Task& task, platform::AppHandle& app,
                       std::shared_ptr<platform::Resolver> resolver) {
  base::task_runtime().spawn(
      [task, app = &app, resolver = std::move(resolver)]() mutable { task(*app, std::move(resolver)); });
}

}  // namespace

// Both tasks capture `shell` by reference, which is why it must outlive every spawned update.
UpdateEntryPoints update_entry_points(platform::WindowShell& shell) {
  return {.check_for_updates =
              [&shell](platform::AppHandle& app, std::shared_ptr<platform::Resolver> resolver) {
                updater::check_for_updates(shell, app, std::move(resolver));
              },
          .check_and_install_updates =
              [&shell](platform::AppHandle& app, std::shared_ptr<platform::Resolver> resolver) {
                updater::check_and_install_updates(shell, app, std::move(resolver));
              },
          .relaunch_app = &updater::relaunch_app};
}

bool dispatch_command(const CommandServices& services, platform::AppHandle& app, const platform::InvokeRequest& request,
                      std::shared_ptr<platform::Resolver> resolver) {
  const std::string_view command = request.command;
  if (command == "show_main_window") {
    reveal_main_window(app);
    reply_nothing(*resolver);
  } else if (command == "load_dashboard_session") {
    reply_optional_text(*resolver, services.sessions.load_session());
  } else if (command == "store_dashboard_session") {
    // Without a usable payload argument the request is rejected with the argument error and the
    // store is never called.
    auto payload = ipc::string_arg(request, "payload");
    if (!payload) {
      reply_error(*resolver, payload.error());
    } else {
      reply_outcome(*resolver, services.sessions.store_session(*payload));
    }
  } else if (command == "clear_dashboard_session") {
    reply_outcome(*resolver, services.sessions.clear_session());
  } else if (command == "check_for_updates") {
    spawn_update_task(services.updates.check_for_updates, app, std::move(resolver));
  } else if (command == "check_and_install_updates") {
    spawn_update_task(services.updates.check_and_install_updates, app, std::move(resolver));
  } else if (command == "relaunch_app") {
    services.updates.relaunch_app(app);  // ends the process; nothing is answered
  } else {
    return false;
  }
  return true;
}

platform::CommandHandler command_handler(CommandServices services) {
  return [services = std::move(services)](platform::AppHandle& app, platform::InvokeRequest request,
                                          std::shared_ptr<platform::Resolver> resolver) {
    // The resolver is passed as a copy, and dispatch_command returns false before moving it, so it
    // is still here to reject an unknown name.
    if (!dispatch_command(services, app, request, resolver)) {
      reply_error(*resolver, ipc::command_not_found(request.command));
    }
  };
}

}  // namespace ruvo::shell
