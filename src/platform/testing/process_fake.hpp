// A process double: a fixed executable path and arguments, and a record of what was started or
// replaced instead of doing it.
#pragma once

#include <mutex>
#include <optional>

#include "src/platform/process.hpp"

namespace ruvo::platform::testing {

class FakeProcess final : public Process {
 public:
  FakeProcess(std::filesystem::path executable, std::vector<std::string> arguments);

  // Makes the next starts fail with this text.
  void fail_starts(std::string error);

  std::expected<std::filesystem::path, std::string> executable_path() const override;
  std::vector<std::string> arguments() const override;
  std::expected<void, std::string> start_detached(const LaunchCommand& command) override;
  std::expected<void, std::string> shell_open(const ShellOpenCommand& command) override;
  std::expected<void, std::string> replace_executable(const std::filesystem::path& target,
                                                      std::span<const std::byte> image) override;

  std::vector<LaunchCommand> started() const;
  std::vector<ShellOpenCommand> shell_opened() const;
  std::vector<std::filesystem::path> replaced() const;

 private:
  mutable std::mutex mutex_;
  std::filesystem::path executable_;
  std::vector<std::string> arguments_;
  std::optional<std::string> start_error_;
  std::vector<LaunchCommand> started_;
  std::vector<ShellOpenCommand> shell_opened_;
  std::vector<std::filesystem::path> replaced_;
};

}  // namespace ruvo::platform::testing
