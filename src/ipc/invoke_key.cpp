/*
 * Fills kInvokeKeyBytes from the random source and Z85-encodes them; a failed fill returns the
 * source's error instead of a key.
 */
#include "src/ipc/invoke_key.hpp"

#include <array>

#include "src/base/z85.hpp"

namespace ruvo::ipc {

std::expected<std::string, std::string> make_invoke_key(platform::RandomSource& random) {
  std::array<std::uint8_t, kInvokeKeyBytes> bytes{};
  if (auto filled = random.fill(bytes); !filled) return std::unexpected(filled.error());
  return base::z85_encode(bytes);
}

}  // namespace ruvo::ipc
