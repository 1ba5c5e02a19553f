// The application's URL scheme registration as the shell describes it, at a given executable.
#pragma once

#include <string>

#include "src/platform/scheme_registration.hpp"

namespace ruvo::test_support {

inline platform::SchemeRegistration registration(std::string exe) {
  return {.scheme = "ruvo",
          .product_name = "Ruvo",
          .identifier = "ai.ruvo.desktop",
          .description = "URL:ai.ruvo.desktop protocol",
          .executable = std::move(exe)};
}

}  // namespace ruvo::test_support
