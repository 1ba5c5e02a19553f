// The program's entry routine: logging, the window shell's builder, the facilities and the shell's
// handlers, the context on its own thread, then the message loop.
#pragma once

#include <functional>

#include "context/app_context.hpp"
#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

// Exit code when the application context or the application cannot be built.
inline constexpr int kStartupFailureExitCode = 101;
inline constexpr std::size_t kContextThreadStackBytes = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "generated context creation";

inline constexpr std::string_view kThreadCreateFailed = "unable to create thread with 8MiB stack";
inline constexpr std::string_view kContextCreationFailed =
    "the generated application context failed during its creation";
inline constexpr std::string_view kRunFailed = "error while running Ruvo desktop application";

// Builds the context; runs on the context thread. A failure escapes as an exception, which the thread
// reports before start-up gives up.
using ContextBuilder = std::function<context::AppContext()>;

// Runs the application to its end and returns the process's exit code.
int start_shell(platform::WindowShell& window_shell, ContextBuilder build_context);

}  // namespace ruvo::shell
