// Restarting the running program, on whatever process interface the platform provides.
#include "src/platform/process.hpp"
#include "src/platform/relaunch_marker.hpp"

namespace ruvo::platform {

std::expected<void, std::string> start_replacement(Process& process) {
  auto executable = process.executable_path();
  if (!executable) return std::unexpected(executable.error());
  return start_replacement(process, *executable);
}

std::expected<void, std::string> start_replacement(Process& process, const std::filesystem::path& executable) {
  return process.start_detached(LaunchCommand{
      .program = executable,
      .args = process.arguments(),
      .extra_env = {{kRelaunchMarkerVariable, kRelaunchMarkerValue}},
  });
}

}  // namespace ruvo::platform
