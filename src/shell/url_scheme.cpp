/*
 * Builds the scheme registration from the application's paths and configuration and hands it to
 * the platform, logging either step's failure under one message.
 */
#include "src/shell/url_scheme.hpp"

#include "src/base/logging.hpp"

namespace ruvo::shell {

base::Result<platform::SchemeRegistration> scheme_registration(const platform::AppHandle& app) {
  auto paths = app.paths();
  if (!paths) return std::unexpected(paths.error());
  if (paths->executable.empty()) return std::unexpected("the path of the running executable is unknown");
  const auto& config = app.context().config;
  // The description embeds the identifier: for identifier a.b it reads URL:a.b protocol.
  return platform::SchemeRegistration{
      .scheme = std::string(kUrlScheme),
      .product_name = config.product_name,
      .identifier = config.identifier,
      .description = "URL:" + config.identifier + " protocol",
      .executable = paths->executable,
  };
}

void register_url_scheme(platform::AppHandle& app) {
  auto registration = scheme_registration(app);
  // A failed build is folded into the same result type, so both kinds of failure reach the one
  // warning.
  auto registered =
      registration ? app.register_url_scheme(*registration) : base::Result<>(std::unexpected(registration.error()));
  if (!registered) base::log::warn(base::log::kShell, std::string(kSchemeRegistrationFailed) + registered.error());
}

}  // namespace ruvo::shell
