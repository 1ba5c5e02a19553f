/*
 * Fills each byte with the next counter value; the uint8_t counter wraps from 255 back to 0.
 */
#include "src/platform/testing/fake_random_source.hpp"

namespace ruvo::platform::testing {

std::expected<void, std::string> FakeRandomSource::fill(std::span<std::uint8_t> out) {
  for (auto& byte : out) byte = next_++;
  return {};
}

}  // namespace ruvo::platform::testing
