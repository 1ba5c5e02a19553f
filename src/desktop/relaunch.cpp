// Restarting the running program, on whatever process interface the platform provides.
#include "src/desktop/relaunch.hpp"
#include "src/platform/process.hpp"

namespace ruvo::desktop {

// A failure to find its own path is returned as is, and nothing is started.
std::expected<void, std::string> start_replacement(platform::Process& process) {
  auto executable = process.executable_path();
  if (!executable) return std::unexpected(executable.error());
  return start_replacement(process, *executable);
}

// The arguments are passed as the process reports them; the environment only gains the relaunch
// mark.
std::expected<void, std::string> start_replacement(platform::Process& process,
                                                   const std::filesystem::path& executable) {
  return process.start_detached(platform::LaunchCommand{
      .program = executable,
      .args = process.arguments(),
      .extra_env = {{kRelaunchMarkerVariable, kRelaunchMarkerValue}},
  });
}

}  // namespace ruvo::desktop
