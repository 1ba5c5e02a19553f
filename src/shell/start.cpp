/*
 * Brings the application up in a fixed order: logging, a random invoke key for the builder, the
 * facilities, the shell's handlers, the context built on a thread of its own, then the message
 * loop. Each start-up failure prints to stderr and returns kStartupFailureExitCode; once the loop
 * runs, its own exit code is returned.
 */
#include "src/shell/start.hpp"

#include <cstdio>

#include "src/base/logging.hpp"
#include "src/base/sized_thread.hpp"
#include "src/desktop/notifications.hpp"
#include "src/ipc/invoke_key.hpp"
#include "src/shell/app_hooks.hpp"
#include "src/shell/dispatch_command.hpp"

namespace ruvo::shell {
namespace {

// The `%.*s` forms print a string_view by its length, since it need not end in a zero byte; an
// empty cause drops the colon.
int fail(std::string_view message, std::string_view cause) {
  if (cause.empty()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  } else {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(),
                 static_cast<int>(cause.size()), cause.data());
  }
  return kStartupFailureExitCode;
}

}  // namespace

int start_shell(platform::WindowShell& window_shell, ContextBuilder build_context) {
  base::log::init_from_environment();

  // Without a key no builder can be created, so a failed random source ends start-up.
  auto key = ipc::make_invoke_key(window_shell.random_source());
  if (!key) return fail(kRunFailed, key.error());
  auto builder = window_shell.create_builder(*key);

  // Single instance goes first so that a second start hands over before anything else is set up;
  // deep links go last so that they read the command line of a process that will keep running.
  builder->register_facility(window_shell.single_instance(on_second_instance));
  builder->register_facility(window_shell.opening_links());
  builder->register_facility(window_shell.self_update());
  builder->register_facility(desktop::make_notification_facility(window_shell.notification_service()));
  builder->register_facility(window_shell.deep_links());

  builder->set_command_handler(command_handler({.sessions = session::SessionStore(window_shell.credential_store()),
                                                .updates = update_entry_points(window_shell)}));
  builder->set_window_event_handler(on_main_window_event);
  builder->set_setup_hook(setup_app);

  auto built = base::run_on_sized_thread<context::AppContext>(kContextThreadName, kContextThreadStackBytes,
                                                              std::move(build_context));
  // The outer result fails when the 8 MiB thread cannot start; an empty inner value means the
  // context builder itself failed on that thread.
  if (!built) return fail(kThreadCreateFailed, built.error());
  if (!*built) return fail(kContextCreationFailed, {});

  auto app = builder->build(std::move(**built));
  if (!app) return fail(kRunFailed, app.error());
  return (*app)->run();
}

}  // namespace ruvo::shell
