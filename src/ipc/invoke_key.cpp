#include "src/platform/invoke_key.hpp"

#include <array>

#include "src/platform/z85.hpp"

namespace ruvo::platform {

std::expected<std::string, std::string> make_invoke_key(RandomSource& random) {
  std::array<std::uint8_t, kInvokeKeyBytes> bytes{};
  if (auto filled = random.fill(bytes); !filled) return std::unexpected(filled.error());
  return z85_encode(bytes);
}

}  // namespace ruvo::platform
