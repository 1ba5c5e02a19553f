/*
 * Assembles the application's configuration from build constants and the deployment: one main
 * window, each facility's settings as JSON for its registration, and a security section whose
 * policy comes from the deployment. Each call builds a fresh value.
 */
#include "context/app_config.hpp"

#include "context/deployment.hpp"
#include "context/security_policy.hpp"

namespace ruvo::context {

std::string update_endpoint_template() {
  // The two placeholders are left for the updater: a base B gives B +
  // "/api/updates/{{target}}/{{current_version}}".
  return std::string(deployment().update_endpoint_base) + "/api/updates/{{target}}/{{current_version}}";
}

AppConfig app_config() {
  AppConfig config;
  config.product_name = std::string(kProductName);
  config.version = std::string(kVersion);
  config.identifier = std::string(kIdentifier);
  config.package = PackageInfo{
      .name = "Ruvo",
      .version = std::string(kVersion),
      .authors = "Ruvo",
      .description = "Ruvo desktop wrapper",
      .crate_name = "ruvo-desktop",
  };

  WindowConfig main;
  main.label = "main";
  main.url = "index.html";
  main.title = "Ruvo";
  main.width = 1440;
  main.height = 900;
  main.min_width = 1200;
  main.min_height = 720;
  main.center = true;
  config.windows.push_back(main);

  // The desktop registers the "ruvo" scheme; mobile gets an empty array.
  config.facilities.deep_link = {{"desktop", {{"schemes", {"ruvo"}}}}, {"mobile", nlohmann::ordered_json::array()}};
  config.facilities.updater = {
      {"active", true},
      {"endpoints", {update_endpoint_template()}},
      {"pubkey", std::string(deployment().update_pubkey)},
      {"windows", {{"installMode", "passive"}}},
  };
  // Empty objects, not JSON null, for facilities with no settings.
  config.facilities.shell = nlohmann::ordered_json::object();
  config.facilities.notification = nlohmann::ordered_json::object();
  config.facilities.single_instance = nlohmann::ordered_json::object();

  config.security.csp = content_security_policy(deployment());
  // Resolved by name in resolve_capabilities; this matches the single table entry.
  config.security.capabilities = {"default-window"};
  config.security.freeze_prototype = false;
  return config;
}

}  // namespace ruvo::context
