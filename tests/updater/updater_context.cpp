#include "tests/updater/updater_context.hpp"

#include "context/deployment.hpp"

namespace ruvo::updater::testing {

platform::Json shipped_updater_settings() {
  const auto& deployment = context::deployment();
  return {
      {"active", true},
      {"endpoints", {std::string(deployment.update_endpoint_base) + "/api/updates/{{target}}/{{current_version}}"}},
      {"pubkey", std::string(deployment.update_pubkey)},
      {"windows", {{"installMode", "passive"}}},
  };
}

context::AppContext updater_context(platform::Json updater_settings) {
  context::AppContext context;
  context.config.product_name = context::kProductName;
  context.config.version = context::kVersion;
  context.config.identifier = context::kIdentifier;
  context.config.facilities.updater = std::move(updater_settings);
  return context;
}

std::optional<platform::Json> resolved(const RecordingResolver& resolver) {
  auto reply = resolver.reply();
  if (!reply || !reply->ok) return std::nullopt;
  return reply->value;
}

std::optional<platform::Json> rejected(const RecordingResolver& resolver) {
  auto reply = resolver.reply();
  if (!reply || reply->ok) return std::nullopt;
  return reply->value;
}

}  // namespace ruvo::updater::testing
