/*
 * Builds updater test contexts from the application's configuration with replaced updater
 * settings. It also splits a RecordingResolver's recorded reply into a resolved value or a
 * rejection error.
 */
#include "tests/updater/updater_context.hpp"

namespace ruvo::updater::testing {

base::Json shipped_updater_settings() { return context::app_config().facilities.updater; }

context::AppContext updater_context(base::Json updater_settings) {
  context::AppContext context;
  context.config = context::app_config();
  context.config.facilities.updater = std::move(updater_settings);
  return context;
}

std::optional<base::Json> resolved(const RecordingResolver& resolver) {
  auto reply = resolver.reply();
  // With no reply recorded, both helpers give none. Once a reply exists, exactly one of them gives
  // a value.
  if (!reply || !reply->ok) return std::nullopt;
  return reply->value;
}

std::optional<base::Json> rejected(const RecordingResolver& resolver) {
  auto reply = resolver.reply();
  if (!reply || reply->ok) return std::nullopt;
  return reply->value;
}

}  // namespace ruvo::updater::testing
