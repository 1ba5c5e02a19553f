// Registers the application's URL scheme for the current user on every start, pointing at the
// executable that runs now.
#pragma once

#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::shell {

inline constexpr std::string_view kUrlScheme = "ruvo";
inline constexpr std::string_view kSchemeRegistrationFailed = "ruvo deep-link scheme registration failed: ";

// What is registered: the scheme, "URL:<identifier> protocol" and the running executable.
base::Result<platform::SchemeRegistration> scheme_registration(const platform::AppHandle& app);

// Writes the registration; a failure is logged and otherwise ignored. Never removed.
void register_url_scheme(platform::AppHandle& app);

}  // namespace ruvo::shell
