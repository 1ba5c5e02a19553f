// The running process on Linux. Tests derive from it to aim the executable path at a copy in a
// temporary folder, so that installing never replaces a real program of the build.
#pragma once

#include "src/platform/linux/namespace_guard.hpp"
#include "src/platform/process.hpp"

namespace ruvo::platform::linux {

class PosixProcess : public Process {
 public:
  std::expected<std::filesystem::path, std::string> executable_path() const override;
  std::vector<std::string> arguments() const override;
  std::expected<void, std::string> start_detached(const LaunchCommand& command) override;
  std::expected<void, std::string> shell_open(const ShellOpenCommand& command) override;
  std::expected<void, std::string> replace_executable(const std::filesystem::path& target,
                                                      std::span<const std::byte> image) override;
};

// The running process.
std::unique_ptr<Process> make_process();

}  // namespace ruvo::platform::linux
