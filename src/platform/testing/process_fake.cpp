/*
 * Records launch, open and replace requests instead of performing them, all under one mutex.
 * start_detached and shell_open share one start error. Once set, it stays in force for every later
 * call, since nothing here clears it. replace_executable ignores it.
 */
#include "src/platform/testing/process_fake.hpp"

namespace ruvo::platform::testing {

FakeProcess::FakeProcess(std::filesystem::path executable, std::vector<std::string> arguments)
    : executable_(std::move(executable)), arguments_(std::move(arguments)) {}

void FakeProcess::fail_starts(std::string error) {
  std::lock_guard lock(mutex_);
  start_error_ = std::move(error);
}

std::expected<std::filesystem::path, std::string> FakeProcess::executable_path() const {
  // Constructing with an empty path makes this call fail.
  if (executable_.empty()) return std::unexpected("cannot determine the executable's path");
  return executable_;
}

std::vector<std::string> FakeProcess::arguments() const { return arguments_; }

std::expected<void, std::string> FakeProcess::start_detached(const LaunchCommand& command) {
  std::lock_guard lock(mutex_);
  // A failed start is not recorded in started().
  if (start_error_) return std::unexpected(*start_error_);
  started_.push_back(command);
  return {};
}

std::expected<void, std::string> FakeProcess::shell_open(const ShellOpenCommand& command) {
  std::lock_guard lock(mutex_);
  if (start_error_) return std::unexpected(*start_error_);
  shell_opened_.push_back(command);
  return {};
}

// Only the target path is kept; the image bytes are dropped and this always succeeds.
std::expected<void, std::string> FakeProcess::replace_executable(const std::filesystem::path& target,
                                                                 std::span<const std::byte>) {
  std::lock_guard lock(mutex_);
  replaced_.push_back(target);
  return {};
}

std::vector<LaunchCommand> FakeProcess::started() const {
  std::lock_guard lock(mutex_);
  return started_;
}

std::vector<ShellOpenCommand> FakeProcess::shell_opened() const {
  std::lock_guard lock(mutex_);
  return shell_opened_;
}

std::vector<std::filesystem::path> FakeProcess::replaced() const {
  std::lock_guard lock(mutex_);
  return replaced_;
}

}  // namespace ruvo::platform::testing
