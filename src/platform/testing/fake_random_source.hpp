// A random source whose bytes a test can predict: 0, 1, 2, … counting on from call to call.
#pragma once

#include <cstdint>

#include "src/platform/random_source.hpp"

namespace ruvo::platform::testing {

class FakeRandomSource final : public RandomSource {
 public:
  std::expected<void, std::string> fill(std::span<std::uint8_t> out) override;

 private:
  std::uint8_t next_ = 0;
};

}  // namespace ruvo::platform::testing
