// The running process for tests, with its executable aimed at a copy of a stand-in program in a
// temporary folder and fixed arguments; starting and replacing are the real ones.
#pragma once

#include "src/platform/linux/process.hpp"

namespace ruvo::updater::testing {

class StandInProcess final : public platform::linux::PosixProcess {
 public:
  StandInProcess(std::filesystem::path executable, std::vector<std::string> args)
      : executable_(std::move(executable)), args_(std::move(args)) {}
  std::expected<std::filesystem::path, std::string> executable_path() const override { return executable_; }
  std::vector<std::string> arguments() const override { return args_; }

 private:
  std::filesystem::path executable_;
  std::vector<std::string> args_;
};

}  // namespace ruvo::updater::testing
