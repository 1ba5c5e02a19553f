// The single-instance facility on Linux: a lock file held with flock and a Unix-domain socket, both
// named from the application identifier in the user's runtime folder.
#pragma once

#include <memory>

#include "src/platform/window_shell.hpp"

namespace ruvo::platform::gtk {

// First start: takes the lock and listens, handing every later start's payload to `on_second_instance`
// on the main thread. Later start: sends its working folder and arguments and ends the process with
// code 0. Lock held but nobody listening: goes on as a normal instance.
std::unique_ptr<Facility> make_single_instance_facility(SecondInstanceHandler on_second_instance);

}  // namespace ruvo::platform::gtk
