// How the results of commands become their replies: success carries a JSON value (null for nothing,
// a string or null for an optional text), failure carries the error text as a JSON string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/platform/window_shell.hpp"

namespace ruvo::ipc {

void reply_nothing(platform::Resolver& resolver);
void reply_optional_text(platform::Resolver& resolver, const std::optional<std::string>& text);
void reply_outcome(platform::Resolver& resolver, const base::Result<>& outcome);
void reply_outcome(platform::Resolver& resolver, const base::Result<base::Json>& outcome);
void reply_error(platform::Resolver& resolver, std::string_view error);

}  // namespace ruvo::ipc
