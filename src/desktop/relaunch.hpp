// The mark a relaunching process sets in the environment of the process it starts. The new process
// may find the old one still holding the single-instance lock while it exits, so with this mark it
// waits a bounded time for the lock instead of handing over to the instance that is going away.
#pragma once

#include <chrono>

namespace ruvo::platform {

inline constexpr const char* kRelaunchMarkerVariable = "RUVO_RELAUNCHED";
inline constexpr const char* kRelaunchMarkerValue = "1";
// How long a relaunched process waits for the old one to let go of the lock.
inline constexpr std::chrono::milliseconds kRelaunchLockWait{10'000};

}  // namespace ruvo::platform
