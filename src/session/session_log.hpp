// The session module's logger: target `ruvo_desktop::session`, created from the default logger the
// first time it is needed, with the level the environment filter gives that target.
#pragma once

#include <memory>

#include <spdlog/spdlog.h>

namespace ruvo::session {

inline constexpr const char* kLogTarget = "ruvo_desktop::session";

inline std::shared_ptr<spdlog::logger> session_log() {
  if (auto logger = spdlog::get(kLogTarget)) return logger;
  auto logger = spdlog::default_logger()->clone(kLogTarget);
  spdlog::initialize_logger(logger);
  return logger;
}

}  // namespace ruvo::session
