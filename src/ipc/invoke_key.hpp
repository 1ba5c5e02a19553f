// The run's invoke key: the page bridge sends it with every IPC request, and the shell drops any request
// that does not carry it. 16 random bytes written as 20 Z85 characters, fresh for every run.
#pragma once

#include <expected>
#include <string>

#include "src/platform/random_source.hpp"

namespace ruvo::ipc {

inline constexpr std::size_t kInvokeKeyBytes = 16;

std::expected<std::string, std::string> make_invoke_key(platform::RandomSource& random);

}  // namespace ruvo::ipc
