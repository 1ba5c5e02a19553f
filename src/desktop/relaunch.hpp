// The mark a relaunching process sets in the environment of the process it starts. The new process
// may find the old one still holding the single-instance lock while it exits, so with this mark it
// waits a bounded time for the lock instead of handing over to the instance that is going away.
#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>

#include "src/platform/process.hpp"

namespace ruvo::desktop {

inline constexpr const char* kRelaunchMarkerVariable = "RUVO_RELAUNCHED";
inline constexpr const char* kRelaunchMarkerValue = "1";
// How long a relaunched process waits for the old one to let go of the lock.
inline constexpr std::chrono::milliseconds kRelaunchLockWait{10'000};

// Starts the running executable again with the same arguments and the relaunch mark in its
// environment, so that the new process waits for this one to let go of the single-instance lock
// instead of handing over to it. The back end's restart calls this after the before-exit clean-up.
std::expected<void, std::string> start_replacement(platform::Process& process);
// The same with the executable's path already known (it was just replaced).
std::expected<void, std::string> start_replacement(platform::Process& process, const std::filesystem::path& executable);

}  // namespace ruvo::desktop
