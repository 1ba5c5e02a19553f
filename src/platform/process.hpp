// The running process as the self-update layer needs it: where its executable is, the arguments it was
// started with, starting programs without waiting for them, and replacing the executable on disk.
// process_posix.cpp is the real one for Linux; src/platform/testing has a recording double.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::platform {

struct LaunchCommand {
  std::filesystem::path program;
  std::vector<std::string> args;  // after the program name
  // Set in the new process's environment on top of this process's own.
  std::vector<std::pair<std::string, std::string>> extra_env;
};

// A program started through the Windows shell's "open" verb: the program and its parameters as one
// command-line text, exactly as the installer must receive it.
struct ShellOpenCommand {
  std::string program;
  std::string parameters;
};

class Process {
 public:
  virtual ~Process() = default;
  // The canonical path of the running executable.
  virtual std::expected<std::filesystem::path, std::string> executable_path() const = 0;
  // The arguments this process was started with, after the program name.
  virtual std::vector<std::string> arguments() const = 0;
  // Starts the program in a session of its own and returns without waiting for it. It inherits no
  // open file of this process beyond standard input, output and error (in particular not the
  // single-instance lock). Fails when the program could not be started.
  virtual std::expected<void, std::string> start_detached(const LaunchCommand& command) = 0;
  // Starts a program through the platform's shell (Windows installers); unsupported elsewhere.
  virtual std::expected<void, std::string> shell_open(const ShellOpenCommand& command) = 0;
  // Replaces `target` with an executable holding `image`, atomically: the new file is written next to
  // the target, made executable and renamed over it, so the path always names a whole program.
  virtual std::expected<void, std::string> replace_executable(const std::filesystem::path& target,
                                                              std::span<const std::byte> image) = 0;
};

}  // namespace ruvo::platform
