/*
 * Turns command outcomes into one resolver call. Successes resolve with a JSON value, null when
 * there is nothing to return; failures reject with the error text as a JSON string.
 */
#include "src/ipc/command_reply.hpp"

namespace ruvo::ipc {

void reply_nothing(platform::Resolver& resolver) { resolver.resolve(base::Json(nullptr)); }

void reply_optional_text(platform::Resolver& resolver, const std::optional<std::string>& text) {
  if (text) {
    resolver.resolve(base::Json(*text));
  } else {
    // An absent text resolves as null, not as an empty string.
    reply_nothing(resolver);
  }
}

void reply_outcome(platform::Resolver& resolver, const base::Result<>& outcome) {
  if (outcome) {
    reply_nothing(resolver);
  } else {
    reply_error(resolver, outcome.error());
  }
}

void reply_outcome(platform::Resolver& resolver, const base::Result<base::Json>& outcome) {
  if (outcome) {
    resolver.resolve(*outcome);
  } else {
    reply_error(resolver, outcome.error());
  }
}

void reply_error(platform::Resolver& resolver, std::string_view error) {
  resolver.reject(base::Json(std::string(error)));
}

}  // namespace ruvo::ipc
