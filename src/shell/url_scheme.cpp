#include "src/main/url_scheme.hpp"

#include "src/platform/logging.hpp"

namespace ruvo::shell {

platform::Result<platform::SchemeRegistration> scheme_registration(const platform::AppHandle& app) {
  auto paths = app.paths();
  if (!paths) return std::unexpected(paths.error());
  if (paths->executable.empty()) return std::unexpected("the path of the running executable is unknown");
  const auto& config = app.context().config;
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
  auto registered = registration ? app.register_url_scheme(*registration)
                                 : platform::Result<>(std::unexpected(registration.error()));
  if (!registered) log::warn(log::kShell, std::string(kSchemeRegistrationFailed) + registered.error());
}

}  // namespace ruvo::shell
