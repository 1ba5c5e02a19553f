/*
 * Turns outcomes into answers on a resolver: success and absent text resolve with JSON null,
 * present text resolves with the string, and any error text rejects with a JSON string.
 */
#include "src/main/command_reply.hpp"

namespace ruvo::shell {

void reply_nothing(platform::Resolver& resolver) { resolver.resolve(platform::Json(nullptr)); }

void reply_optional_text(platform::Resolver& resolver, const std::optional<std::string>& text) {
  if (text) {
    resolver.resolve(platform::Json(*text));
  } else {
    reply_nothing(resolver);
  }
}

void reply_outcome(platform::Resolver& resolver, const platform::Result<>& outcome) {
  if (outcome) {
    reply_nothing(resolver);
  } else {
    reply_error(resolver, outcome.error());
  }
}

void reply_error(platform::Resolver& resolver, std::string_view error) {
  resolver.reject(platform::Json(std::string(error)));
}

}  // namespace ruvo::shell
