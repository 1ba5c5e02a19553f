// Z85 text encoding of binary data: every 4-byte group, read big-endian, becomes 5 characters.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>

namespace ruvo::base {

// Fails when the input's length is not a multiple of four.
std::expected<std::string, std::string> z85_encode(std::span<const std::uint8_t> bytes);

}  // namespace ruvo::base
