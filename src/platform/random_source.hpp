// The system's cryptographic random generator, behind an interface so tests can fix the bytes.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>

namespace ruvo::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::expected<void, std::string> fill(std::span<std::uint8_t> out) = 0;
};

}  // namespace ruvo::platform
