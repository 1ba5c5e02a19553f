// The system's cryptographic random generator on this back end.
#pragma once

#include "src/platform/linux/namespace_guard.hpp"
#include "src/platform/random_source.hpp"

namespace ruvo::platform::linux {

// getrandom(2).
RandomSource& system_random();

}  // namespace ruvo::platform::linux
