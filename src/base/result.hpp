// Operations return a value or an error text; nothing is thrown across a module boundary.
#pragma once

#include <expected>
#include <string>

namespace ruvo::base {

template <typename T = void>
using Result = std::expected<T, std::string>;

}  // namespace ruvo::base
